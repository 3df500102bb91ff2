#pragma once
// Reading a file a user names, which may be anything that has a name: a folder,
// a named pipe (where opening waits for a writer and reading for its data), a
// device such as /dev/zero (endless) or a link to one of them. Only a regular
// file is read, and only up to a limit, so no file can hold the program up or
// fill its memory.
//
// The file is opened without waiting (O_NONBLOCK, which a regular file ignores),
// its type is taken from the opened descriptor (so a link is followed, and what
// is judged is what is read), and anything but a regular file is closed unread.

#include <QString>
#include <cstddef>
#include <string>

namespace platform::regularfile {

enum class Status {
    Read,       // `bytes` holds the file's first bytes, at most the limit
    Missing,    // no file of that name, or a link that leads nowhere
    NotRegular, // a folder, pipe, device or socket: never read
    Failed,     // the file could not be opened or read; `error` says why
};

struct Result {
    Status status = Status::Failed;
    std::string bytes;   // with Read: the first bytes, at most `limit`
    bool longer = false; // with Read: the file holds more than `limit` bytes
    std::string error;   // with Failed: the system's reason
};

// Opens `path` for reading without blocking and reads at most `limit` bytes of it
// when it is a regular file (one byte more is read only to tell a longer file).
Result read(const QString& path, std::size_t limit);

// A regular file opened for reading, for a reader that streams it rather than
// holding it whole.
struct Opened {
    Status status = Status::Failed; // Read: `fd` is open, and the caller's to close
    int fd = -1;
    std::string error; // with Failed: the system's reason
};

// Opens `path` as read() does, and hands the descriptor over when it is a
// regular file (set back to blocking reads); anything else is closed unread.
Opened open(const QString& path);

} // namespace platform::regularfile
