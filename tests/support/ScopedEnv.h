// An environment variable set or removed for the life of an object, and put back as it was.
#pragma once

#include <QByteArray>
#include <QtGlobal>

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
