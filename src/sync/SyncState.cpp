/*
 * Converts TSyncState to and from an XML file. The root is sync, with an account element carrying
 * the account fields and trusted fingerprints, and a collection element carrying the URL, the
 * token, the parents flag and one item element per synced item. Reading never fails outright:
 * anything other than a parsed file yields a default state. Writing builds the whole document in
 * memory and hands the bytes to SaveFileAtomically.
 */
#include "sync/SyncState.h"

#include "data/SaveFile.h"
#include "data/Translation.h"
#include "data/XmlBytes.h"
#include "sync/CalDav.h"

#include <QCoreApplication>
#include <QFile>

#include <pugixml.hpp>

namespace {

// A missing attribute reads as an empty string, so absent account fields come back empty.
QString Attribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

void SetAttribute(pugi::xml_node node, const char* name, const QString& value)
{
    node.append_attribute(name).set_value(value.toUtf8().constData());
}

} // namespace

TSyncState ReadSyncState(const QString& path, QString* error)
{
    TSyncState state;
    pugi::xml_document doc;
    QString reason;
    // A file that is not there, or cannot be read, is a folder that has not synced yet.
    if (const TXmlFileRead read = ReadXmlFile(path, "sync", doc, &reason); read != TXmlFileRead::Parsed) {
        // Only a malformed file reports an error, and only when the caller passed a pointer; a
        // missing file is silent.
        if (read == TXmlFileRead::Malformed && error)
            *error =
                Taskwick::tr("The sync state '%1' is damaged (%2); the next sync compares the tasks by UID.")
                    .arg(path, reason);
        return state;
    }
    const pugi::xml_node root = doc.child("sync");
    const pugi::xml_node account = root.child("account");
    state.Account.Server = Attribute(account, "server");
    state.Account.User = Attribute(account, "user");
    state.Account.CalendarUrl = Attribute(account, "calendar");
    state.Account.CalendarName = Attribute(account, "calendarname");
    // as_bool gives false for a missing attribute, so a bare file leaves sync off.
    state.Account.Enabled = account.attribute("enabled").as_bool();
    for (pugi::xml_node t = account.child("trusted"); t; t = t.next_sibling("trusted"))
        state.Account.TrustedCertificates.append(Attribute(t, "sha256"));
    const pugi::xml_node collection = root.child("collection");
    state.Collection = Attribute(collection, "url");
    state.SyncToken = Attribute(collection, "token");
    state.Parents = collection.attribute("parents").as_bool();
    // Items are keyed by the HrefKey of their href. One without an href is dropped, and of two
    // with the same key the later replaces the earlier.
    for (pugi::xml_node n = collection.child("item"); n; n = n.next_sibling("item")) {
        TSyncItem item;
        item.Href = Attribute(n, "href");
        // The ETag is kept as raw bytes, without UTF-8 decoding.
        item.ETag = n.attribute("etag").value();
        item.Uid = Attribute(n, "uid");
        item.Data = n.text().get();
        if (!item.Href.isEmpty())
            state.Items.insert(HrefKey(item.Href), item);
    }
    return state;
}

QString WriteSyncState(const QString& path, const TSyncState& state)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("sync");
    pugi::xml_node account = root.append_child("account");
    SetAttribute(account, "server", state.Account.Server);
    SetAttribute(account, "user", state.Account.User);
    SetAttribute(account, "calendar", state.Account.CalendarUrl);
    SetAttribute(account, "calendarname", state.Account.CalendarName);
    account.append_attribute("enabled").set_value(state.Account.Enabled);
    for (const QString& sha : state.Account.TrustedCertificates)
        SetAttribute(account.append_child("trusted"), "sha256", sha);
    pugi::xml_node collection = root.append_child("collection");
    SetAttribute(collection, "url", state.Collection);
    SetAttribute(collection, "token", state.SyncToken);
    // Written only when true; the reader treats an absent attribute as false.
    if (state.Parents)
        collection.append_attribute("parents").set_value(true);
    // In href order, so that the file changes only where the items do.
    QStringList keys = state.Items.keys();
    keys.sort();
    for (const QString& key : keys) {
        const TSyncItem& item = state.Items[key];
        pugi::xml_node n = collection.append_child("item");
        SetAttribute(n, "href", item.Href);
        n.append_attribute("etag").set_value(item.ETag.constData());
        SetAttribute(n, "uid", item.Uid);
        n.text().set(item.Data.constData());
    }
    // The document is serialised into memory first, so the file on disk is replaced only through
    // SaveFileAtomically, whose reason text is returned as is.
    TXmlByteWriter writer;
    doc.save(writer, "  ");
    return SaveFileAtomically(path, writer.Data);
}
