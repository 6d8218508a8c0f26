/*
 * Shows a modal box built from one constant table, in which each library becomes a row of an HTML
 * table. The same table is handed out to callers as a read-only view, so the box and its callers
 * work from one list.
 */
#include "shell/TAboutBox.h"

#include <QMessageBox>
#include <QString>

namespace brv {
namespace {

constexpr TShippedLibrary kLibraries[] = {
    {"zlib", "compressed movies and asset files", "zlib License"},
    {"libjpeg-turbo", "JPEG pictures",
     "IJG License, Modified (3-clause) BSD License and zlib License"},
    {"FreeType", "font outlines and text measures", "FreeType License (FTL)"},
    {"fontconfig", "finding the installed fonts", "MIT-style licence (HPND)"},
    {"giflib", "the pictures of the asset set", "MIT License"},
    {"Qt 6 (with Qt WebEngine)", "the windows and the web views",
     "GNU Lesser General Public License v3 (LGPL-3.0)"},
    {"Ruffle (web player)", "plays the movies in the designer and on published pages",
     "MIT License or Apache License 2.0"},
};

QString AboutText() {
    QString rows;
    for (const TShippedLibrary& library : kLibraries) {
        // The three texts go in with one arg() call, which fills all the places in a single pass,
        // so a "%2" inside a name or licence would stay as text.
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>")
                    .arg(QString::fromUtf8(library.Name), QString::fromUtf8(library.Use),
                         QString::fromUtf8(library.Licence));
    }
    return QStringLiteral(
               "<p>Brivanta ships these libraries and the player, each under its own "
               "licence:</p><table cellspacing=\"4\">%1</table><p>The player's licence texts are "
               "in the folder <i>ruffle</i> of the program and of every published site.</p>")
        .arg(rows);
}

}  // namespace

// The span points at a constant that lasts for the whole run, so the caller has nothing to free.
std::span<const TShippedLibrary> ShippedLibraries() {
    return kLibraries;
}

void ShowAboutBox(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("About Brivanta"),
                    QStringLiteral("<h3>%1</h3>").arg(QString::fromLatin1(kProductCaption)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("aboutbox"));
    box.setTextFormat(Qt::RichText);
    box.setInformativeText(AboutText());
    // exec() returns when the box is closed, so the box can live on the stack.
    box.exec();
}

}  // namespace brv
