/*
 * Builds the pieces of the program's own UTF-8 pages as strings that callers join in order:
 * pageStart(), then cells and paragraphs, then pageEnd(). Every text given by a caller goes
 * through escaped(), while class names are inserted as given.
 */
#include "reports/PageParts.h"

#include "reports/HtmlReport.h"

namespace reports {

std::string pageStart(const std::string& title) {
    return "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           escaped(title) +
           "</title>\n<style>\n"
           "body { font-family: Arial, Helvetica, sans-serif; margin: 2em; color: #202020; }\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 1px solid #a0a0a0; padding: 0.3em 0.6em; text-align: left; vertical-align: top; "
           "}\n"
           "th { background: #c0c0c0; }\n"
           "</style>\n</head>\n<body>\n<h1>" +
           escaped(title) + "</h1>\n";
}

std::string pageEnd() {
    return "</body>\n</html>\n";
}

std::string cell(const char* cls, const std::string& text) {
    return std::string("<td class=\"") + cls + "\">" + escaped(text) + "</td>";
}

std::string paragraph(const char* cls, const std::string& text) {
    // An empty class string gives a bare <p> rather than an empty class attribute.
    const std::string open = *cls ? std::string("<p class=\"") + cls + "\">" : std::string("<p>");
    return open + escaped(text) + "</p>\n";
}

} // namespace reports
