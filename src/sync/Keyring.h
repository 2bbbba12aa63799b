// The keyring back end (QtKeychain), in a module of its own ("taskwick-keyring.so" in the
// program's module folder) that the program loads at the first use of the sync password, so
// that a start does not load QtKeychain.
#pragma once

#include <QString>
#include <functional>

class TKeyring
{
public:
    virtual ~TKeyring() = default;
    // Each calls `done` on the event loop: with an empty error on success, else the keyring's
    // reason. A password never stored reads as empty with no error.
    virtual void Read(const QString& service, const QString& key,
                      std::function<void(const QString& password, const QString& error)> done) = 0;
    virtual void Write(const QString& service, const QString& key, const QString& password,
                       std::function<void(const QString& error)> done) = 0;
    virtual void Delete(const QString& service, const QString& key,
                        std::function<void(const QString& error)> done) = 0;
};

// The module's one entry point (sync/QtKeyring.cpp; the tests link it).
extern "C" TKeyring* taskwick_create_keyring();
extern "C" using TCreateKeyring = TKeyring * (*)();
inline constexpr char KeyringModuleName[] = "taskwick-keyring";
inline constexpr char KeyringModuleEntry[] = "taskwick_create_keyring";
