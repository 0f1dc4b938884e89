#include "configlayout.h"

namespace velora {

namespace {

// Left edge of the strip and the steps along it, in twips.
constexpr int StripLeft = 1560;
constexpr int NameIndent = 20;  // name label past the start of its subshell
constexpr int NameWidth = 300;  // first box past the start of its subshell
constexpr int BoxStep = 235;    // boxes are 255 wide, so borders overlap

// The number a count field starts with, as the field is read for display:
// leading blanks, an optional sign, digits; anything else counts as 0.
int countOfField(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
    int n = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        n = n * 10 + (s[i].unicode() - u'0');
        if (n > 1000) break;  // no subshell holds more; keeps the loops short
    }
    return negative ? -n : n;
}

// The first ten colon-terminated fields; text after the last colon is no field.
std::array<QString, ConfigFieldCount + 1> fieldsOf(const QString& text) {
    std::array<QString, ConfigFieldCount + 1> out{};
    qsizetype start = 0;
    for (int n = 1; n <= ConfigFieldCount; ++n) {
        const qsizetype pos = text.indexOf(u':', start);
        if (pos < 0) break;
        out[n] = text.mid(start, pos - start);
        start = pos + 1;
    }
    return out;
}

// One subshell: its name label at index j, then `orbitals` boxes holding
// `electrons`; `left` moves past the last box. Labels past the twentieth are
// left out.
void layOutSubshell(ConfigLayout& layout, int j, const QString& name, int orbitals, int& left, int electrons) {
    if (j <= BoxLabelCount) {
        BoxLabel& n = layout.boxes[j];
        n.kind = BoxLabelKind::Name;
        n.face = BoxFace::Arial;
        n.size = 9;
        n.bold = true;
        n.height = 210;
        n.top = 450;
        n.color = BoxColor::OtherText;
        n.opaque = false;
        n.caption = name;
        n.align = Qt::AlignRight;
        n.left = left + NameIndent;
    }
    left += NameWidth;

    // First pass: every box gets its place and one up arrow while electrons remain.
    for (int b = 1; b <= orbitals; ++b) {
        const int k = j + b;
        const bool shown = k <= BoxLabelCount;
        if (shown) {
            BoxLabel& s = layout.boxes[k];
            s.kind = BoxLabelKind::Box;
            s.left = left;
            s.border = true;
            s.opaque = true;
        }
        left += BoxStep;
        if (electrons > 0) {
            if (shown) {
                BoxLabel& s = layout.boxes[k];
                s.face = BoxFace::Arrows;
                s.color = BoxColor::Arrows;
                s.caption = QStringLiteral(" ") + QChar(UpArrow);
            }
            --electrons;
        }
    }
    // Second pass: the down arrows, again from the left.
    for (int b = 1; b <= orbitals; ++b) {
        const int k = j + b;
        if (electrons > 0) {
            if (k <= BoxLabelCount) {
                BoxLabel& s = layout.boxes[k];
                s.face = BoxFace::Arrows;
                s.color = BoxColor::Arrows;
                s.caption += QChar(DownArrow);
            }
            --electrons;
        }
    }
}

}  // namespace

int BoxLabel::arrowCount() const {
    int n = 0;
    for (QChar c : caption)
        if (c == QChar(UpArrow) || c == QChar(DownArrow)) ++n;
    return n;
}

int orbitalCount(const QString& subshell) {
    if (subshell.isEmpty()) return 0;
    switch (subshell.back().unicode()) {
        case u's': return 1;
        case u'f': return 7;
        case u'd': return 5;
        case u'p': return 3;
        default: return 0;
    }
}

ConfigLayout layOutConfiguration(const QString& configuration) {
    ConfigLayout layout;
    layout.fields = fieldsOf(configuration);
    int left = StripLeft;
    int j = 0;
    for (int k = 1; k <= 7; k += 2) {
        // Each pair takes a name label even when it draws nothing.
        ++j;
        const int electrons = countOfField(layout.fields[k + 3]);
        const QString& name = layout.fields[k + 2];
        const int orbitals = orbitalCount(name);
        if (orbitals == 0) continue;
        layOutSubshell(layout, j, name, orbitals, left, electrons);
        j += orbitals;
    }
    return layout;
}

}  // namespace velora
