#pragma once
// What the user reads of an error: a Portuguese sentence that says what failed
// (and, where it is known, which file), then the error's own text, which may be
// the database engine's or the system's English. The kind of failure is told
// by SQLite's result code, never by the words of a message.

#include <exception>
#include <string>

namespace storage {

class Error;

// True for a database that another connection holds (busy or locked).
bool isBusy(const Error& e);

// The error's text for the user (UTF-8). The storage layer's errors get the
// sentence; the program's own errors (already Portuguese) stand as they are.
std::string forUser(const std::exception& e);

} // namespace storage
