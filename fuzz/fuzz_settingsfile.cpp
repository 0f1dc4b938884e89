// Fuzz target of the settings file's reader: any bytes give effects that keep
// their keys' rules, and the state they leave, written and read again, comes
// back unchanged: whatever the writer writes, the reader takes as written.
#include "settingsfile.h"

#include <QLocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace velora;
using namespace velora::settingsfile;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

void apply(Record& z, const Effect& u) {
    switch (u.key) {
        case Key::StartMode: z.startMode = u.text; break;
        case Key::FontFamily: z.fontFamily = u.text; break;
        case Key::FontSize: z.fontSize = u.number; break;
        case Key::Bold: z.bold = true; break;
        case Key::Italic: z.italic = true; break;
        case Key::CellBackground: z.cellBackground = u.color; break;
        case Key::SelectedCell: z.selectedCell = u.color; break;
        case Key::LitCell: z.litCell = u.color; break;
        case Key::WindowBackground:
            if (u.accepted) z.windowBackground = u.color;
            break;
        case Key::TextColor:
            if (u.accepted) z.textColor = u.color;
            break;
        case Key::SymbolColor: z.symbolColor = u.color; break;
        case Key::Log: z.log = u.on; break;
        case Key::GroupSystem: z.groupSystem = storedGroupSystemName(u.groupSystem); break;
        case Key::TableEdition: z.edition = u.edition; break;
    }
}

void checkEffect(const Effect& u) {
    switch (u.key) {
        case Key::StartMode:
        case Key::FontFamily:
            check(!u.text.isEmpty() && !blank(u.text.front()) && !blank(u.text.back()));
            check(!u.text.contains(QLatin1Char(':')) && !u.text.contains(QLatin1Char('\r')) &&
                  !u.text.contains(QLatin1Char('\n')));
            check(u.key != Key::FontFamily || u.text.size() <= MaxFaceLength);
            break;
        case Key::FontSize: check(u.number > 5 && u.number < 13); break;
        case Key::Bold:
        case Key::Italic: check(u.on); break;
        case Key::CellBackground:
        case Key::SelectedCell:
        case Key::LitCell: check(u.color > 0); break;
        case Key::WindowBackground: check(!u.accepted || u.color > 0); break;
        case Key::GroupSystem: check(u.groupSystem != GroupSystem::AsDesigned); break;
        // Only a value the reader knows gives today's table.
        case Key::TableEdition: check(u.accepted || u.edition == TableEdition::Y2001); break;
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (QLocale::Language lang : {QLocale::Czech, QLocale::English}) {
        const QLocale locale(lang);
        Record z;
        for (const Effect& u : parse(bytes, locale)) {
            checkEffect(u);
            apply(z, u);
        }
        // The whole size a cell reports is what the writer writes.
        z.fontSize = std::floor(z.fontSize + 0.25);
        const QByteArray written = compose(z, locale);
        // The Tabulka line is written for today's table only.
        check(written.count("\r\n") == (z.edition == TableEdition::Current ? 14 : 13));
        check(written.endsWith("\r\nSkupiny: " + z.groupSystem.toLatin1() + "\r\nTabulka: 2021\r\n") ==
              (z.edition == TableEdition::Current));
        Record back;
        for (const Effect& u : parse(written, locale)) apply(back, u);
        check(compose(back, locale) == written);
    }
    return 0;
}
