// A pugixml document written into memory.
#pragma once

#include <QByteArray>

#include <pugixml.hpp>

// Collects what a document's save writes; reserve Data first for a large document.
struct TXmlByteWriter : pugi::xml_writer
{
    QByteArray Data;
    void write(const void* data, size_t size) override
    {
        Data.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
};
