// Draws Fentra's icons from their sources: the 32 x 32 and 16 x 16 pictures in
// 16 colours (fentra-32.xpm, fentra-16.xpm, drawn by hand pixel by pixel) and
// the scalable drawing (fentra.svg) for every other size. Writes the PNG files
// of the desktop's icon theme and the Windows icon file:
//
//   fentra_draw_icons SOURCE_FOLDER OUTPUT_FOLDER
//
//   OUTPUT_FOLDER/hicolor/<n>x<n>/apps/org.fentra.Fentra.png   n = 16 … 256
//   OUTPUT_FOLDER/fentra.ico   16 x 16 and 32 x 32 in 4 bits (the hand-drawn
//                              pictures), 48 x 48 in 32 bits, 256 x 256 as PNG
//
// The same sources give the same bytes, so the files kept in the repository
// can be checked against a fresh drawing.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const char* const kIconName = "org.fentra.Fentra";
const int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The classic 16-colour palette, in its usual order: the hand-drawn pictures
// may use these colours only, and the Windows icon's 4-bit pictures index them.
const QRgb kPalette[16] = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

bool Fail(const QString& message)
{
    std::fprintf(stderr, "fentra_draw_icons: %s\n", qPrintable(message));
    return false;
}

int PaletteIndex(QRgb colour)
{
    for (int i = 0; i < 16; ++i)
        if (kPalette[i] == colour)
            return i;
    return -1;
}

// A hand-drawn picture, checked: size x size, each pixel transparent or one of
// the palette's colours.
bool LoadPixelArt(const QString& path, int size, QImage& picture)
{
    QImage image(path);
    if (image.isNull())
        return Fail(QStringLiteral("cannot read %1").arg(path));
    if (image.width() != size || image.height() != size)
        return Fail(QStringLiteral("%1 is not %2 x %2").arg(path).arg(size));
    picture = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) != 0 && PaletteIndex(pixel) < 0)
                return Fail(
                    QStringLiteral("%1: the colour at %2,%3 is not in the 16-colour palette").arg(path).arg(x).arg(y));
        }
    return true;
}

QImage RenderDrawing(QSvgRenderer& drawing, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // the smallest file: PNG loses nothing at any quality
    writer.write(image);
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return Fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// Little-endian fields of the icon file.
void Put16(QByteArray& out, unsigned value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void Put32(QByteArray& out, std::uint32_t value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

void PutBitmapHeader(QByteArray& out, int size, int bitCount, std::uint32_t imageBytes)
{
    Put32(out, 40);       // size of the header
    Put32(out, size);     // width
    Put32(out, size * 2); // height of the colour picture and the mask together
    Put16(out, 1);        // planes
    Put16(out, bitCount);
    Put32(out, 0); // no compression
    Put32(out, imageBytes);
    Put32(out, 0); // pixels per metre, unused
    Put32(out, 0);
    Put32(out, 0); // all the colours of the bit count
    Put32(out, 0);
}

// The transparency mask: one bit per pixel, set where the pixel is transparent,
// rows from the bottom up, each padded to 32 bits.
void PutMask(QByteArray& out, const QImage& image)
{
    const int rowBytes = (image.width() + 31) / 32 * 4;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
}

int MaskBytes(int size)
{
    return (size + 31) / 32 * 4 * size;
}

// A 16-colour picture: the palette, then two pixels a byte (the left one in
// the high half), rows from the bottom up; transparent pixels index black.
QByteArray FourBitBitmap(const QImage& image)
{
    const int size = image.width();
    const int rowBytes = (size * 4 + 31) / 32 * 4;
    QByteArray out;
    PutBitmapHeader(out, size, 4, rowBytes * size + MaskBytes(size));
    for (const QRgb colour : kPalette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int index = qAlpha(pixel) == 0 ? 0 : PaletteIndex(pixel);
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    PutMask(out, image);
    return out;
}

// A true-colour picture with its alpha: blue, green, red, alpha a pixel, rows
// from the bottom up; the mask too, for programs that read only the mask.
QByteArray TrueColourBitmap(const QImage& image)
{
    const int size = image.width();
    QByteArray out;
    PutBitmapHeader(out, size, 32, size * size * 4 + MaskBytes(size));
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
            out.append(char(qAlpha(pixel)));
        }
    PutMask(out, image);
    return out;
}

struct IconPicture {
    int size;
    int bitCount;
    int paletteSize;
    QByteArray data;
};

QByteArray IconFile(const std::vector<IconPicture>& pictures)
{
    QByteArray out;
    Put16(out, 0); // reserved
    Put16(out, 1); // an icon
    Put16(out, unsigned(pictures.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(pictures.size());
    for (const IconPicture& picture : pictures) {
        out.append(char(picture.size >= 256 ? 0 : picture.size)); // 0 means 256
        out.append(char(picture.size >= 256 ? 0 : picture.size));
        out.append(char(picture.paletteSize));
        out.append('\0');
        Put16(out, 1); // planes
        Put16(out, picture.bitCount);
        Put32(out, std::uint32_t(picture.data.size()));
        Put32(out, offset);
        offset += std::uint32_t(picture.data.size());
    }
    for (const IconPicture& picture : pictures)
        out.append(picture.data);
    return out;
}

bool DrawIcons(const QString& sourceFolder, const QString& outputFolder)
{
    QImage pixelArt16, pixelArt32;
    if (!LoadPixelArt(sourceFolder + QStringLiteral("/fentra-16.xpm"), 16, pixelArt16) ||
        !LoadPixelArt(sourceFolder + QStringLiteral("/fentra-32.xpm"), 32, pixelArt32))
        return false;
    QSvgRenderer drawing(sourceFolder + QStringLiteral("/fentra.svg"));
    if (!drawing.isValid())
        return Fail(QStringLiteral("cannot read %1/fentra.svg").arg(sourceFolder));

    auto picture = [&](int size) {
        return size == 16 ? pixelArt16 : size == 32 ? pixelArt32 : RenderDrawing(drawing, size);
    };
    for (const int size : kThemeSizes) {
        const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(outputFolder).arg(size).arg(kIconName);
        if (!WriteFile(path, PngBytes(picture(size))))
            return false;
    }
    const std::vector<IconPicture> pictures = {
        {16, 4, 16, FourBitBitmap(pixelArt16)},
        {32, 4, 16, FourBitBitmap(pixelArt32)},
        {48, 32, 0, TrueColourBitmap(picture(48))},
        {256, 32, 0, PngBytes(picture(256))},
    };
    return WriteFile(outputFolder + QStringLiteral("/fentra.ico"), IconFile(pictures));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fentra_draw_icons SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    // No display is needed: nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return DrawIcons(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
