// A list of texts with an object for each, in insertion order (not sorted, duplicates allowed).
#pragma once

#include <QHash>
#include <QString>
#include <QVector>

template <typename T> class TStringObjectList
{
public:
    int Count() const { return FItems.size(); }
    const QString& Strings(int index) const { return FItems.at(index).Text; }
    T* Objects(int index) const { return FItems.at(index).Object; }
    int AddObject(const QString& text, T* object)
    {
        FItems.append({text, object});
        ++FCounts[text];
        return FItems.size() - 1;
    }
    void Delete(int index)
    {
        const auto count = FCounts.find(FItems.at(index).Text);
        if (--*count == 0)
            FCounts.erase(count);
        FItems.removeAt(index);
    }
    // Whether an item holds `text`, at once: a list of thousands is asked this for every item
    // added to it.
    bool Contains(const QString& text) const { return FCounts.contains(text); }
    int IndexOf(const QString& text) const
    {
        if (!Contains(text))
            return -1;
        for (int i = 0; i < FItems.size(); ++i)
            if (FItems[i].Text == text)
                return i;
        return -1;
    }
    int IndexOfObject(const T* object) const
    {
        for (int i = 0; i < FItems.size(); ++i)
            if (FItems[i].Object == object)
                return i;
        return -1;
    }
    void Clear()
    {
        FItems.clear();
        FCounts.clear();
    }

private:
    struct Item
    {
        QString Text;
        T* Object;
    };
    QVector<Item> FItems;
    QHash<QString, int> FCounts; // how many items hold each text
};
