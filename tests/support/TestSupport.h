#pragma once
// Shared test helpers: temporary copies of the shipped database, pinned locales.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <stdexcept>
#include <string>

// Failure messages show a QString as its text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace testsupport {

// Path of the test database: made by the build from data/veluma.sql (remade whenever
// the SQL text changes), apart from the user's veluma.db beside the executable.
std::string shippedDb();
// Path of a file in the source tree (relative to its root).
std::string sourcePath(const std::string& rel);

// A temporary folder holding a copy of the shipped database as "veluma.db".
class DbCopy {
public:
    DbCopy();
    std::string path() const;   // the database file
    std::string folder() const; // with a trailing '/'
    // Runs SQL on the copy with the bare C API (to shape fixtures); throws on failure.
    void exec(const std::string& sql) const;

private:
    QTemporaryDir m_dir;
};

// The control of a form by its object name (its name on the form), as a person
// finds it by what it is, so the form's members can stay private. Throws when the
// form has no such control of that kind, which fails the test.
template <typename Control> Control* control(const QObject* form, const char* name) {
    Control* c = form->findChild<Control*>(QString::fromLatin1(name));
    if (!c)
        throw std::runtime_error(std::string("no control ") + name + " on " +
                                 form->objectName().toStdString());
    return c;
}

// Sets the default QLocale for the lifetime of the object.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& l) : m_old(QLocale()) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

inline QLocale ptBR() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}
inline QLocale enUS() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace testsupport
