// The help text as assistive technology meets it: a document, not an edit
// field. It reads as text (by characters, words, sentences, lines and
// paragraphs), and its links and pictures are objects of their own: each
// link is named by its text and followed when pressed, each picture is
// named by its text alternative (the alt of its <img>).
#pragma once

class QTextBrowser;

namespace velora {

// Presents `browser`, whatever it shows, as such a document; the text
// alternatives of its pictures come from its source's <img> elements.
void presentAsDocument(QTextBrowser* browser);

}  // namespace velora
