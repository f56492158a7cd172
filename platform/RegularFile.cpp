/*
 * Opens files through POSIX open with O_NONBLOCK and uses fstat to check that the descriptor is a
 * regular file before handing it to a QFile. The readers build on that, and the writers go through
 * QSaveFile, so an existing path is replaced rather than opened.
 */
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool RegularFile_Open(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* why) {
    const bool writes = (mode & QIODevice::WriteOnly) != 0;
    int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Write modes add O_CREAT; ReadWrite maps to O_RDWR, WriteOnly alone to O_WRONLY, and a
    // read-only mode to O_RDONLY.
    flags |= writes ? (O_CREAT | ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY)) : O_RDONLY;
    if (mode & QIODevice::Truncate) flags |= O_TRUNC;
    if (mode & QIODevice::Append) flags |= O_APPEND;
    // Without waiting: opening a pipe returns at once, and is then refused.
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0644);
    if (fd < 0) {
        if (why) *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // fstat on the descriptor checks the very file that was opened, not a path that may have
    // changed since.
    struct stat st {};
    const bool plain = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    file.setFileName(path);
    // Once the file is known to be plain, blocking mode is restored so reads wait normally;
    // Truncate and Append stay out of the QFile mode because open already applied them.
    if (!plain || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(fd, mode & ~(QIODevice::Truncate | QIODevice::Append), QFileDevice::AutoCloseHandle)) {
        // The descriptor is closed here on every failure after a successful open.
        if (why) *why = plain ? file.errorString() : QStringLiteral("not a plain file");
        ::close(fd);
        return false;
    }
    return true;
}

bool RegularFile_OpenRead(QFile& file, const QString& path) {
    return RegularFile_Open(file, path, QIODevice::ReadOnly);
}

bool RegularFile_ReadAll(const QString& path, QByteArray* bytes) {
    QFile file;
    if (!RegularFile_OpenRead(file, path)) return false;
    *bytes = file.readAll();
    // readAll returns whatever it got even on error, so the file's error state decides the result.
    return file.error() == QFileDevice::NoError;
}

QImage RegularFile_Image(const QString& path) {
    QFile file;
    if (path.isEmpty() || !RegularFile_OpenRead(file, path)) return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

bool RegularFile_IsPlain(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RegularFile_Write(const QString& path, const QByteArray& bytes) {
    // Written beside and renamed over the old one: what stood there is never opened.
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

bool RegularFile_WriteImage(const QString& path, const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format) && RegularFile_Write(path, bytes);
}

} // namespace platform
