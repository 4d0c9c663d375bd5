/*
 * Splash window shown during start-up: frameless, with a raised inner bevel around the product
 * panel. The constructor fills in the version itself. ShowPainted centres the window on the screen
 * and hands it to ShowPaintedNow.
 */
#include "shell/FVEXAStartup.h"

#include "controls/FormPosition.h"
#include "controls/Panel.h"
#include "shell/ProgramStyle.h"
#include "shell/UVEXATools.h"

#include <QLabel>
#include <QWindow>

TFormVEXAStartup *FormVEXAStartup = nullptr;

TFormVEXAStartup::TFormVEXAStartup(QWidget *parent)
    : QWidget(TProgramStyle::Installed(parent), Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormVEXAStartup"));
    setWindowTitle(QStringLiteral("FormVEXAStartup"));
    setFixedSize(379, 123);
    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->SetBevels(TBevelCut::bvNone, TBevelCut::bvRaised, 3);
    // Taken after setFixedSize, so the panel covers the whole 379 by 123 window.
    Panel2->setGeometry(rect());
    Product = MakeProductPanel(Panel2, 104);
    // The version is set as the window is built, without waiting for a separate create call.
    FormCreate(this);
}

void TFormVEXAStartup::FormCreate(QObject *)
{
    Product.LabelVersion->setText(QStringLiteral("Version ") + ProgramVersion);
    Product.LabelVersion->adjustSize();
}

void TFormVEXAStartup::ShowPainted()
{
    // Frameless: the window is its frame.
    move(TFormPosition::Centre(TFormPosition::Area(TFormPosition::poScreenCenter), size()));
    ShowPaintedNow(*this);
}
