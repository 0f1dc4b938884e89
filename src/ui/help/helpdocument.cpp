/*
 * Gives a marked text browser an accessibility interface of its own: one object for the text, with
 * a child for each link and picture. Qt hands factory() an object, and a browser carrying the mark
 * gets a HelpDocument, which takes text and selection from the browser at each call. The children
 * are gathered on the first question about them, registered with QAccessible and kept as ids. They
 * point back at the document for window, geometry and pressing, so they must not outlive it. The
 * mark has to be set before Qt first asks for the browser's interface, because Qt keeps the one it
 * gets.
 */
#include "help/helpdocument.h"

#include <QAccessible>
#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace velora {

namespace {

// The mark that presentAsDocument() sets on a browser and factory() looks for.
constexpr char kDocumentProperty[] = "velora_helpDocument";

class HelpDocument;

// A link or a picture of the document: a stretch of its text.
class HelpPart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HelpPart(HelpDocument* doc, QAccessible::Role role, int position, int length, QString name, QString href)
        : doc_(doc), role_(role), position_(position), length_(length), name_(std::move(name)), href_(std::move(href)) {}

    bool isValid() const override;
    // No QObject stands behind a part, so Qt cannot look it up by one; parts() registers it by
    // hand and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return name_;
        if (t == QAccessible::Value && role_ == QAccessible::Link) return href_;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;
    // Only a link offers the action interface, so a picture cannot be pressed. The cast is needed
    // because the caller gets a bare void*: it must point at the action base, which is not where
    // the object itself starts.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface && role_ == QAccessible::Link ? static_cast<QAccessibleActionInterface*>(this)
                                                                              : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    HelpDocument* doc_;
    QAccessible::Role role_;
    // Place and length in characters of the browser's document, taken when parts() ran; rect()
    // turns them into pixels anew at each call.
    int position_;
    int length_;
    QString name_;
    // A link's target as written in the document; for a picture its source name, which text() does
    // not give out.
    QString href_;
};

// The text alternatives of the pictures, by their source, as the document's HTML gives them.
QHash<QString, QString> altTexts(const QUrl& source) {
    QHash<QString, QString> out;
    QString path = source.toString(QUrl::RemoveFragment | QUrl::RemoveQuery);
    // QFile knows a resource by a path that starts with a colon: "qrc:/help/a.html" becomes
    // ":/help/a.html", so three characters go and the colon stays.
    if (path.startsWith(QLatin1String("qrc:"))) path = path.mid(3);
    QFile f(path);
    // Without a readable file the table stays empty, and the pictures then have no name.
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression img(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression src(QStringLiteral("\\bsrc=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alt(QStringLiteral("\\balt=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    for (const auto& m : img.globalMatch(html)) {
        const QString tag = m.captured(0);
        const auto s = src.match(tag), a = alt.match(tag);
        // The key is the src exactly as written, since parts() looks it up by the name in the
        // image format. A tag lacking either attribute is left out; of two tags with the same
        // source, the later one's alt stays.
        if (s.hasMatch() && a.hasMatch()) out.insert(s.captured(1), a.captured(1));
    }
    return out;
}

class HelpDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpDocument(QTextBrowser* b) : QAccessibleWidget(b, QAccessible::Document) {}
    ~HelpDocument() override {
        // The parts hold a plain pointer to this object, and QAccessible owns them once
        // registered, so they have to be deleted through it here.
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }
    QTextDocument* document() const { return browser()->document(); }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? plain() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int i) const override {
        const auto& p = parts();
        return i >= 0 && i < int(p.size()) ? QAccessible::accessibleInterface(p[std::size_t(i)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        const auto& p = parts();
        for (std::size_t i = 0; i < p.size(); ++i)
            if (QAccessible::accessibleInterface(p[i]) == c) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Takes a point on the screen; the first part in text order whose rectangle holds it wins.
        for (QAccessible::Id id : parts())
            if (QAccessibleInterface* c = QAccessible::accessibleInterface(id); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }

    // The text interface: positions are the document's.
    void selection(int, int* start, int* end) const override {
        const QTextCursor c = browser()->textCursor();
        *start = c.hasSelection() ? c.selectionStart() : 0;
        *end = c.hasSelection() ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = browser()->textCursor();
        // Drops the selection but leaves the cursor where it was.
        c.clearSelection();
        browser()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override {
        // The browser has a single selection, so the index is ignored and a new selection replaces
        // the old. The anchor goes to start and the cursor to end, which scrollToSubstring()
        // builds on.
        QTextCursor c(document());
        c.setPosition(clamped(start));
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        browser()->setTextCursor(c);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c(document());
        c.setPosition(clamped(position));
        browser()->setTextCursor(c);
    }
    // An end before the start must give an empty text: mid() takes a negative length as "up to the
    // end".
    QString text(int start, int end) const override { return plain().mid(start, std::max(0, end - start)); }
    int characterCount() const override { return int(plain().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor c(document());
        c.setPosition(clamped(offset));
        QRect r = browser()->cursorRect(c);
        const QString ch = plain().mid(offset, 1);
        // A cursor rectangle is only as wide as the cursor, so the width comes from the
        // character's advance; at least 1 keeps a line end from having an empty rectangle.
        r.setWidth(std::max(1, browser()->fontMetrics().horizontalAdvance(ch)));
        return QRect(browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int end) override {
        // Selecting is what moves the cursor, and the browser can only be asked to show its
        // cursor. The user's former selection is lost by this.
        setSelection(0, start, end);
        browser()->ensureCursorVisible();
    }
    // Reports no formatting, one character at a time.
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType t, int* start, int* end) const override {
        // Finds the stretch around offset first, then the one holding the character just before
        // it. In "ab cd" with words, offset 4 lies in 3 to 5, so the answer is 2 to 3, the space:
        // gaps count as stretches too.
        int s = 0, e = 0;
        bounds(offset, t, &s, &e);
        if (s <= 0) {
            *start = *end = 0;
            return {};
        }
        bounds(s - 1, t, start, end);
        return text(*start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType t, int* start, int* end) const override {
        int s = 0, e = 0;
        // The end of a stretch is exclusive, so e is already the first character of the next one.
        // In "ab cd", offset 0 gives 0 to 2, and the answer is 2 to 3.
        bounds(offset, t, &s, &e);
        if (e >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        bounds(e, t, start, end);
        return text(*start, *end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType t, int* start, int* end) const override {
        bounds(offset, t, start, end);
        return text(*start, *end);
    }

    // Follows a link as a click on it does.
    void follow(const QString& href) {
        // A relative link is resolved against the page shown: "#keys" on "qrc:/help/a.html"
        // becomes "qrc:/help/a.html#keys".
        browser()->setSource(browser()->source().resolved(QUrl(href)));
    }

private:
    // The count itself is allowed: it is the cursor's place after the last character.
    int clamped(int position) const { return std::clamp(position, 0, characterCount()); }

    // The text with its paragraph ends as line ends; a picture is one character.
    QString plain() const {
        QString s = document()->toRawText();
        // Each separator is swapped for exactly one character, so an index into this string is
        // still a position in the document. bounds() and the cursor calls depend on that.
        s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        s.replace(QChar::LineSeparator, QLatin1Char('\n'));
        if (!s.isEmpty() && s.back() == QLatin1Char('\n')) s.chop(1);
        return s;
    }

    void bounds(int offset, QAccessible::TextBoundaryType t, int* start, int* end) const {
        const QString s = plain();
        const int n = int(s.size());
        // An offset at or past the end means the last character, so the end of the text still
        // belongs to a stretch; in an empty text it becomes 0.
        offset = std::clamp(offset, 0, std::max(0, n - 1));
        switch (t) {
            case QAccessible::CharBoundary:
                *start = offset;
                *end = std::min(n, offset + 1);
                return;
            case QAccessible::WordBoundary:
            case QAccessible::SentenceBoundary: {
                QTextBoundaryFinder f(t == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                     : QTextBoundaryFinder::Sentence,
                                      s);
                // The start is the nearest boundary at or before offset, the end the first one
                // after it. An empty text has no boundary and the finder answers -1, hence the
                // floor of 0 and the fallback to n.
                f.setPosition(offset);
                if (!f.isAtBoundary()) f.toPreviousBoundary();
                *start = std::max(0, int(f.position()));
                f.setPosition(offset);
                const qsizetype next = f.toNextBoundary();
                *end = next < 0 ? n : int(next);
                return;
            }
            case QAccessible::LineBoundary: {
                const QTextBlock b = document()->findBlock(offset);
                if (QTextLayout* l = b.isValid() ? b.layout() : nullptr) {
                    // A layout counts from the start of its own block, while offset counts from
                    // the start of the document.
                    const QTextLine line = l->lineForTextPosition(offset - b.position());
                    // A block not laid out yet has no lines: it is then one line.
                    if (line.isValid() && line.textLength() > 0) {
                        *start = b.position() + line.textStart();
                        *end = std::min(n, *start + line.textLength());
                        // The last line of a paragraph ends with its line end, as the paragraph does.
                        if (*end < n && s.at(*end) == QLatin1Char('\n')) ++*end;
                        return;
                    }
                }
                [[fallthrough]];
            }
            case QAccessible::ParagraphBoundary: {
                // A block's length includes its paragraph end, so the line end belongs to the
                // paragraph. The cap at n is for the last block, whose end plain() does not
                // contain.
                const QTextBlock b = document()->findBlock(offset);
                *start = b.position();
                *end = std::min(n, b.position() + b.length());
                return;
            }
            case QAccessible::NoBoundary:
                *start = 0;
                *end = n;
                return;
        }
    }

    // The links and pictures, in the order of the text; made once, on first asking.
    const std::vector<QAccessible::Id>& parts() const {
        // An empty list alone cannot tell "not searched yet" from "nothing found"; built_ keeps a
        // page without links and pictures from being read again at each question.
        if (!ids_.empty() || built_) return ids_;
        built_ = true;
        // The accessibility queries are const, but a part needs a document it can change, as
        // pressing a link calls follow().
        auto* self = const_cast<HelpDocument*>(this);
        const QHash<QString, QString> alts = altTexts(browser()->source());
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (!f.isValid()) continue;
                const QTextCharFormat format = f.charFormat();
                QAccessibleInterface* part = nullptr;
                // Pictures are tested first, so a picture inside a link becomes a Graphic and not
                // a Link. One missing from alts gets an empty name.
                if (format.isImageFormat()) {
                    const QString name = format.toImageFormat().name();
                    part = new HelpPart(self, QAccessible::Graphic, f.position(), f.length(), alts.value(name), name);
                } else if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                    part = new HelpPart(self, QAccessible::Link, f.position(), f.length(), f.text().simplified(),
                                        format.anchorHref());
                }
                if (part) ids_.push_back(QAccessible::registerAccessibleInterface(part));
            }
        return ids_;
    }

    mutable std::vector<QAccessible::Id> ids_;
    mutable bool built_ = false;
};

// These bodies come after HelpDocument because they need its full definition.
bool HelpPart::isValid() const { return doc_ && doc_->isValid(); }
QWindow* HelpPart::window() const { return doc_->window(); }
QAccessibleInterface* HelpPart::parent() const { return doc_; }

QRect HelpPart::rect() const {
    QTextBrowser* b = doc_->browser();
    QTextCursor c(b->document());
    c.setPosition(position_);
    // Spans the cursor's place before the first character and the one after the last, both in
    // viewport pixels.
    QRect r = b->cursorRect(c);
    c.setPosition(position_ + length_);
    r = r.united(b->cursorRect(c));
    if (role_ == QAccessible::Graphic) {
        // A picture takes the top and height of its paragraph. The layout measures from the top of
        // the document, so the scroll value is subtracted: a top of 500 scrolled by 120 is 380 in
        // the viewport.
        const QTextBlock block = b->document()->findBlock(position_);
        const QRectF area = b->document()->documentLayout()->blockBoundingRect(block);
        r = QRect(r.left() - r.width(), int(area.top()) - b->verticalScrollBar()->value(), r.width(), int(area.height()));
    }
    return QRect(b->viewport()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State HelpPart::state() const {
    QAccessible::State s;
    QTextBrowser* b = doc_->browser();
    s.invisible = !b->isVisible();
    // Both rectangles are in screen pixels, so a part counts as offscreen once it is scrolled
    // fully out of the viewport.
    const QRect shown(b->viewport()->mapToGlobal(QPoint()), b->viewport()->size());
    s.offscreen = !shown.intersects(rect());
    if (role_ == QAccessible::Link) {
        s.focusable = true;
        s.linked = true;
    }
    return s;
}

void HelpPart::doAction(const QString& name) {
    // Checks the role again, since actionNames() names the press for a picture too.
    if (name == pressAction() && role_ == QAccessible::Link) doc_->follow(href_);
}

QAccessibleInterface* factory(const QString&, QObject* o) {
    auto* b = qobject_cast<QTextBrowser*>(o);
    // A null answer lets Qt go on to its other factories, so unmarked browsers and other widgets
    // keep their usual interface.
    return b && b->property(kDocumentProperty).toBool() ? new HelpDocument(b) : nullptr;
}

}  // namespace

void presentAsDocument(QTextBrowser* browser) {
    // The static runs the installation once per program, however many browsers are marked; a
    // second factory would be of no use.
    static const bool installed = (QAccessible::installFactory(&factory), true);
    Q_UNUSED(installed);
    browser->setProperty(kDocumentProperty, true);
}

}  // namespace velora
