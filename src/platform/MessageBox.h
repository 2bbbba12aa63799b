// The program's message box.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Message box kinds and the results they return.
enum : int
{
    MsgOk = 1,
    MsgYesNo = 2,
    MsgYesNoCancel = 3
};
enum : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7
};

// A modal box with the text, the application title and the information icon; returns the
// button that closed it (IDOK, IDCANCEL, IDYES, IDNO), or 0 for an unknown kind. While a
// TMessageAnswers lives, no box is shown: the answers planned there are returned instead.
int ShowMsg(const QString& text, int kind);
// The same with a longer text one click away (the box's "Show Details..."), when not empty.
int ShowMsg(const QString& text, int kind, const QString& details);

// Message boxes answered in advance, for tests. While an object lives, ShowMsg shows no box:
// each call is recorded and returns the next planned answer. A call that finds no answer
// planned, or one its buttons do not offer, takes no answer and returns what a box closed
// unanswered returns. Objects nest: the one made last answers.
class TMessageAnswers
{
public:
    struct TShown
    {
        QString Text;
        int Kind = 0;
        int Result = 0;
        bool Planned = false; // answered with a planned answer
        QString Details;      // the text one click away
    };

    explicit TMessageAnswers(QList<int> answers = {});
    virtual ~TMessageAnswers();
    TMessageAnswers(const TMessageAnswers&) = delete;
    TMessageAnswers& operator=(const TMessageAnswers&) = delete;

    // Plans one more answer, after those planned before.
    void Plan(int answer) { FAnswers.append(answer); }
    // The planned answers no box has taken yet.
    const QList<int>& Unused() const { return FAnswers; }
    // Every call so far, in order.
    const QList<TShown>& Shown() const { return FShown; }
    QStringList Texts() const;

    // The result of one ShowMsg call of a known kind; `closed` is what closing it returns.
    virtual int Answer(const QString& text, int kind, int closed, const QString& details = {});
    // The object that answers now, if any.
    static TMessageAnswers* Current();

private:
    QList<int> FAnswers;
    QList<TShown> FShown;
    TMessageAnswers* FOuter = nullptr;
};
