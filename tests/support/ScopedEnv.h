// An environment variable set or removed for the life of an object, and put back as it was.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>
#include <optional>

// Sets or, with no value, removes an environment variable for the life of the object.
class TScopedEnv
{
public:
    TScopedEnv(const char* name, std::optional<QByteArray> value)
        : FName(name), FHad(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~TScopedEnv()
    {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char* FName;
    bool FHad;
    QByteArray FOld;
};

// The process's time zone set to `zone` (TZ) for the life of the object, and put back as it was;
// the C library reads it again each time.
class TScopedTimeZone
{
public:
    explicit TScopedTimeZone(const char* zone) : FZone("TZ", QByteArray(zone)) { tzset(); }

private:
    // Members end in reverse order: TZ is put back first, then read again.
    struct TReadAgain
    {
        ~TReadAgain() { tzset(); }
    } FReadAgain;
    TScopedEnv FZone;
};
