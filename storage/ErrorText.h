#pragma once
// What the user reads of an error: its own text, and for a database held by
// another program a Portuguese explanation before it.

#include <exception>
#include <string>

namespace storage {

// True for the storage layer's texts of a database that another connection holds.
bool isBusy(const std::string& text);

// The error's text for the user (UTF-8).
std::string forUser(const std::exception& e);

} // namespace storage
