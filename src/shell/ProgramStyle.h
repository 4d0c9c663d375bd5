// The program's look: the toolkit's Fusion style where it matches the design, the classic platform's
// drawing where the forms depend on it.
#pragma once

#include <QProxyStyle>

/*!
  Fusion with the differences the forms were laid out for: group-box frames
  that run through their captions, drop-down lists that drop below their
  field, a question mark as the Help glyph, menu bar and toolbar rows as
  high as the design's, and bar entries that show the bars' colour map
  (flat buttons on the button face when hot, the highlight colour on a
  chosen menu entry or a checked button) instead of Fusion's near-white.
*/
class TProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    TProgramStyle();

    /*!
      Gives the application object the program's fonts (TProgramFonts) and
      this style, once per application object. Every form calls it before it
      builds itself (Installed), so a form built without the program's entry
      (in a test) looks the same.
    */
    static void Install();
    /*!
      Install() for a form's base-class initialiser, so that the form's own
      widget is built with the program's fonts and style in place and every
      control measures its text in them from the start. Returns `parent`.
    */
    static QWidget *Installed(QWidget *parent);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
