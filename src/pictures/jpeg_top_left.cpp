#include "jpeg_top_left.h"

#ifdef BITRAMA_HAVE_JPEG

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <cstring>

#include <jpeglib.h>

namespace pictures {

namespace {

// The decoder reports faults by a jump out of it. The functions that set the jump point
// hold no object with a destructor, as a jump would skip it.
struct Faults {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void giveUp(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Faults *>(info->err)->back, 1);
}

// A warning (damaged data that the decoder would paper over) is a fault here: QImageReader
// handles such files its own way.
void message(j_common_ptr info, int level)
{
    if (level < 0)
        giveUp(info);
}

bool readHeader(jpeg_decompress_struct *info, const QByteArray &file)
{
    if (setjmp(reinterpret_cast<Faults *>(info->err)->back))
        return false;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char *>(file.constData()), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK)
        return false;
    // Grey, CMYK and other colour spaces are left to QImageReader.
    if (info->num_components != 3 || (info->jpeg_color_space != JCS_YCbCr && info->jpeg_color_space != JCS_RGB))
        return false;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info->out_color_space = JCS_EXT_BGRA; // 0xAARRGGBB in memory, the alpha byte 0xFF
#else
    info->out_color_space = JCS_EXT_ARGB;
#endif
    jpeg_calc_output_dimensions(info);
    return true;
}

// Decodes rows until `height` rows are in `pixels`; the rows below are never decoded. Rows
// as wide as the file's are decoded into a row of the library's and `width` pixels kept.
bool readRows(jpeg_decompress_struct *info, uchar *pixels, qsizetype bytesPerLine, int width, int height)
{
    if (setjmp(reinterpret_cast<Faults *>(info->err)->back))
        return false;
    jpeg_start_decompress(info);
    const bool cut = static_cast<int>(info->output_width) != width;
    JSAMPARRAY row = cut ? (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                       info->output_width * 4, 1)
                         : nullptr;
    while (static_cast<int>(info->output_scanline) < height) {
        uchar *to = pixels + bytesPerLine * info->output_scanline;
        JSAMPROW into = cut ? row[0] : to;
        if (jpeg_read_scanlines(info, &into, 1) != 1)
            return false;
        if (cut)
            std::memcpy(to, row[0], static_cast<size_t>(width) * 4);
    }
    // Read whole, the file is read to its end, as QImageReader does: a fault after the last
    // row refuses the picture there too.
    if (info->output_scanline == info->output_height)
        jpeg_finish_decompress(info);
    return true;
}

} // namespace

QImage jpegTopLeft(const QByteArray &file, QSize most, qint64 byteLimit)
{
    // Every JPEG file begins with a start-of-image marker.
    if (!file.startsWith("\xFF\xD8\xFF") || most.isEmpty())
        return QImage();
    jpeg_decompress_struct info;
    Faults faults;
    info.err = jpeg_std_error(&faults.manager);
    faults.manager.error_exit = giveUp;
    faults.manager.emit_message = message;
    jpeg_create_decompress(&info);

    QImage picture;
    if (readHeader(&info, file)) {
        const qint64 whole = qint64(info.output_width) * info.output_height * 4;
        const int width = std::min(static_cast<int>(info.output_width), most.width());
        const int height = std::min(static_cast<int>(info.output_height), most.height());
        if ((byteLimit <= 0 || whole <= byteLimit) && width > 0 && height > 0) {
            picture = QImage(width, height, QImage::Format_RGB32);
            if (picture.isNull() || !readRows(&info, picture.bits(), picture.bytesPerLine(), width, height))
                picture = QImage();
        }
    }
    jpeg_destroy_decompress(&info);
    return picture;
}

bool jpegTopLeftBuiltIn()
{
    return true;
}

} // namespace pictures

#else

namespace pictures {

QImage jpegTopLeft(const QByteArray &, QSize, qint64)
{
    return QImage();
}

bool jpegTopLeftBuiltIn()
{
    return false;
}

} // namespace pictures

#endif
