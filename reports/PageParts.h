#pragma once
// The pieces of the program's own pages (the sources page, the help page): one
// UTF-8 HTML document with a plain style, every text in it escaped.

#include <string>

namespace reports {

// The document up to its heading: `title` is the window's title and the heading.
std::string pageStart(const std::string& title);
// The end of the document.
std::string pageEnd();
// A table cell of class `cls` holding `text`.
std::string cell(const char* cls, const std::string& text);
// A paragraph of class `cls` (none when empty) holding `text`.
std::string paragraph(const char* cls, const std::string& text);

} // namespace reports
