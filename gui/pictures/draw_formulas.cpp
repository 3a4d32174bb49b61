// Draws the two formula pictures shown in Fentra's main window:
//
//   equation.jpg  e^(-x) + x^2 - 2 = 0                            301 x 48
//   function.jpg  the piecewise definition of y(x, a, b)          353 x 100
//
// Usage:
//   fentra_draw_formulas <output-dir>
//   fentra_draw_formulas <equation.jpg> <function.jpg>
//
// The formulas are laid out by formula_typesetter (formulas.cpp holds the two).

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "formulas.h"

namespace {

constexpr int kJpegQuality = 95;

void WarnIfFontIsSubstituted(const QFont& font)
{
    const QFontInfo info(font);
    if (info.family() != font.family())
        std::fprintf(stderr, "warning: font \"%s\" not found, drawing with \"%s\"\n", qPrintable(font.family()),
                     qPrintable(info.family()));
}

bool SaveJpeg(const QImage& image, const QString& path)
{
    if (image.save(path, "JPG", kJpegQuality))
        return true;
    std::fprintf(stderr, "error: could not write %s\n", qPrintable(path));
    return false;
}

void PrintUsage()
{
    std::fprintf(stderr, "usage: fentra_draw_formulas <output-dir>\n"
                         "       fentra_draw_formulas <equation.jpg> <function.jpg>\n");
}

} // namespace

int main(int argc, char* argv[])
{
    // Only images are drawn, never a window, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments().mid(1);
    QString equationPath;
    QString functionPath;
    if (args.size() == 1) {
        const QDir dir(args[0]);
        equationPath = dir.filePath(QStringLiteral("equation.jpg"));
        functionPath = dir.filePath(QStringLiteral("function.jpg"));
    } else if (args.size() == 2) {
        equationPath = args[0];
        functionPath = args[1];
    } else {
        PrintUsage();
        return 2;
    }

    const TMathFonts equationFonts = MakeMathFonts(kEquationBodyPixels);
    const TMathFonts functionFonts = MakeMathFonts(kFunctionBodyPixels);
    WarnIfFontIsSubstituted(equationFonts.roman);
    WarnIfFontIsSubstituted(equationFonts.italic);

    const bool ok = SaveJpeg(RenderCentred(EquationFormula(equationFonts), kEquationPictureSize), equationPath) &&
                    SaveJpeg(RenderCentred(FunctionFormula(functionFonts), kFunctionPictureSize), functionPath);
    return ok ? 0 : 1;
}
