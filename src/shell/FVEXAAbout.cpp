/*
 * About dialog: a fixed-size window with the product panel, a line naming the toolkit, and an OK
 * button that accepts it. Passing the parent through TProgramStyle::Installed sets the program's
 * style and fonts before the base dialog is built. FormCreate then replaces the version
 * placeholder with ProgramVersion.
 */
#include "shell/FVEXAAbout.h"

#include "images/FRImageList.h"
#include "controls/FormPosition.h"
#include "controls/Panel.h"
#include "shell/ProgramStyle.h"
#include "shell/UVEXATools.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

TFormVEXAAbout *FormVEXAAbout = nullptr;

TFormVEXAAbout::TFormVEXAAbout(QWidget *parent)
    : QDialog(TProgramStyle::Installed(parent), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The first showing centres the window on the screen.
    new TFormPosition(this, TFormPosition::poScreenCenter);
    setObjectName(QStringLiteral("FormVEXAAbout"));
    setWindowTitle(QStringLiteral("About VEXA-TOLM"));
    // The panel runs from 9 to 137 (9 + 128), the button from 144 to 169, leaving 9 pixels below.
    setFixedSize(379, 178);
    Product = MakeProductPanel(this, 128);
    Label2 = MakeLabel(Product.Panel1, "Label2", 120, 104, QStringLiteral("Developed in C++ with the Qt toolkit"));
    BitBtn1 = new QPushButton(StandardGlyph(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(152, 144, 75, 25);
    // Enter accepts the dialog, and the button has the focus from the start.
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn1->setFocus();
}

void TFormVEXAAbout::FormCreate(QObject *)
{
    Product.LabelVersion->setText(QStringLiteral("Version ") + ProgramVersion + QStringLiteral(" demo pre-release"));
    // The new text is longer than the placeholder, so the label is resized to fit it.
    Product.LabelVersion->adjustSize();
}
