// The about box: the product's name, version, home page and e-mail address on its picture.
#pragma once

#include "ui/ProgramDialog.h"

#include <QLabel>
#include <QString>

class TLinkLabel;

class TFrmAboutForm : public TProgramDialog
{
    Q_OBJECT
public:
    explicit TFrmAboutForm(QWidget* owner = nullptr);

    QLabel* Image1;
    QLabel* LabProName;
    QLabel* Version;
    QLabel* Label3;
    QLabel* Label2;
    TLinkLabel* LabHome;
    QLabel* Label1;
    TLinkLabel* LabEmail;

    // Places the links beside their captions; the e-mail pair moves left rather than reach
    // past the right edge.
    void FitLinks();
    static constexpr int RightMargin = 8;
    static constexpr int CaptionGap = 3;

public slots:
    void LabHomeClick();
    void LabEmailClick();
};

// A label drawn as a link: blue, underlined, a hand cursor; a click, or Enter or Space
// while it has the focus, acts on its own text.
class TLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FPressed = false;
};

// The help's entry point: "Help.chm" beside the executable where one is there, else the first
// page of the HTML manual installed with the program (Folders.h: ManualFolder).
inline constexpr char HelpFileName[] = "Help.chm";
inline constexpr char ManualFirstPage[] = "index.html";
QString HelpEntryPoint();

void ShowAboutBox();
void OpenHomePage();
void OpenMail();
// Hands the help's entry point to the desktop's opener.
void OpenHelp();
