// The program's own fonts: the faces its windows were laid out with, at their designed pixel heights.
//
// Every form was designed for an 8-point sans serif at 96 pixels per inch (character height 11
// pixels, text height 13) and the menu bar for an 8-point Tahoma; label sizes, caption room and
// bar heights follow from those faces. Free, metric-compatible versions of both come with the
// Debian package fonts-wine; the program loads them as application fonts, from its own folder
// (where `cmake --install` puts a copy) or from that package, and falls back to DejaVu Sans at
// the same pixel height when neither has them.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class TProgramFonts
{
public:
    //! Height -11 of the design: 11-pixel characters.
    static constexpr int DesignPixels = 11;

    //! The faces, as they name themselves once loaded.
    static const QString SansSerifFamily;
    static const QString TahomaFamily;
    static const QString FallbackFamily;

    //! Where the font files are looked for, first folder first; each ends with '/'.
    static QStringList (*SearchFolders)();
    //! The program folder's share/vexa-tolm/fonts/, then the folder fonts-wine installs.
    static QStringList DefaultSearchFolders();

    /*!
      Adds the two faces to Qt's font database, once per process; later calls
      return at once. Safe on any thread once the application object exists,
      so the start-up warm-up can do it beside the main thread.
    */
    static void Load();
    //! Which of the two faces Load found, empty when none.
    static QStringList Loaded();

    /*!
      The font of the forms. The sans serif is a bitmap face whose strikes
      fit 96 dpi only: at any other device pixel ratio its glyphs are drawn at
      their 96-dpi size, so there the scalable Tahoma stands in, narrowed to
      the sans serif's widths as closely as whole pixels allow.
    */
    static QFont FormFont(const QStringList &loaded, qreal devicePixelRatio);
    //! The menu bar's and its menus' font.
    static QFont MenuFont(const QStringList &loaded);
};
