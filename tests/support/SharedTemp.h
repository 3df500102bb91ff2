#pragma once
// The temporary folder of a computer with several users, for tests: a folder every
// user may write to, as /tmp is, made the system's temporary folder for a while,
// and the user "nobody" to stand for a second user.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace testsupport {

// Sets an environment variable (or, without a value, unsets it) for the lifetime
// of the object.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<QByteArray>& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvVar() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// The user and group "nobody", who own nothing of the tests'.
inline std::pair<uid_t, gid_t> nobody() {
    const passwd* pw = ::getpwnam("nobody");
    return pw ? std::make_pair(pw->pw_uid, pw->pw_gid) : std::make_pair(uid_t(65534), gid_t(65534));
}

// A new folder of mode 1777, like /tmp, named by TMPDIR, with XDG_RUNTIME_DIR
// unset: a session without a runtime folder of its own.
class SharedTemp {
public:
    SharedTemp() : m_tmpdir("TMPDIR", path().toLocal8Bit()), m_runtime("XDG_RUNTIME_DIR", std::nullopt) {
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 01777);
    }
    QString path() const { return m_dir.path(); }
    // The folder of the user `uid`'s own that the program makes in it (without a '/').
    QString ownFolder(uid_t uid = ::geteuid()) const {
        return path() + QStringLiteral("/veluma-") + QString::number(uid);
    }

private:
    QTemporaryDir m_dir;
    EnvVar m_tmpdir;
    EnvVar m_runtime;
};

} // namespace testsupport
