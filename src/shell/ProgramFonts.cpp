#include "shell/ProgramFonts.h"

#include "shell/Trace.h"
#include "shell/UVEXATools.h"

#include <QFileInfo>
#include <QFontDatabase>

#include <mutex>

namespace {

// The font files, by the faces they hold.
struct TFontFile
{
    const char *file;
    const QString *family;
};
const TFontFile FontFiles[] = {
    {"ms_sans_serif.ttf", &TProgramFonts::SansSerifFamily},
    {"tahoma.ttf", &TProgramFonts::TahomaFamily},
};

/*
    The scalable stand-in's width: Tahoma runs about 5 % wider than the sans
    serif. At this setting the forms' captions come out between 17 pixels
    narrower and 6 pixels wider than designed (measured over every caption of
    the forms), and no radio button, check box or group needs more room.
*/
constexpr int StandInStretch = 95;

std::once_flag g_loadOnce;
QStringList g_loaded;

} // namespace

const QString TProgramFonts::SansSerifFamily = QStringLiteral("MS Sans Serif");
const QString TProgramFonts::TahomaFamily = QStringLiteral("Tahoma");
const QString TProgramFonts::FallbackFamily = QStringLiteral("DejaVu Sans");

QStringList TProgramFonts::DefaultSearchFolders()
{
    return {GetProgramPath() + QStringLiteral("../share/vexa-tolm/fonts/"), QStringLiteral("/usr/share/wine/fonts/")};
}

QStringList (*TProgramFonts::SearchFolders)() = TProgramFonts::DefaultSearchFolders;

void TProgramFonts::Load()
{
    std::call_once(g_loadOnce, [] {
        const QStringList folders = SearchFolders();
        for (const TFontFile &font : FontFiles) {
            for (const QString &folder : folders) {
                const QString path = folder + QLatin1String(font.file);
                // Only a regular file: a pipe or device of that name would never end.
                if (!QFileInfo(path).isFile())
                    continue;
                const int id = QFontDatabase::addApplicationFont(path);
                // A file that holds another face than its name says is no stand-in.
                if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(*font.family)) {
                    g_loaded.append(*font.family);
                    qCDebug(lcStartup, "font %s loaded from %s", qPrintable(*font.family), qPrintable(path));
                    break;
                }
                if (id >= 0)
                    QFontDatabase::removeApplicationFont(id);
            }
            if (!g_loaded.contains(*font.family))
                qCWarning(lcStartup, "font %s not found in %s", qPrintable(*font.family), qPrintable(folders.join(u", ")));
        }
    });
}

QStringList TProgramFonts::Loaded()
{
    Load();
    return g_loaded;
}

QFont TProgramFonts::FormFont(const QStringList &loaded, qreal devicePixelRatio)
{
    QFont font;
    font.setStretch(QFont::Unstretched);
    if (devicePixelRatio == 1.0 && loaded.contains(SansSerifFamily)) {
        font.setFamilies({SansSerifFamily});
    } else if (loaded.contains(TahomaFamily)) {
        font.setFamilies({TahomaFamily});
        font.setStretch(StandInStretch);
    } else {
        font.setFamilies({FallbackFamily});
    }
    font.setPixelSize(DesignPixels);
    return font;
}

QFont TProgramFonts::MenuFont(const QStringList &loaded)
{
    QFont font;
    font.setStretch(QFont::Unstretched);
    font.setFamilies({loaded.contains(TahomaFamily) ? TahomaFamily : FallbackFamily});
    font.setPixelSize(DesignPixels);
    return font;
}
