#pragma once
// A named pipe, a device or a folder where the program expects a file would hold it in open()
// until another program came to the other end: every file the program opens goes through these,
// which open and write only plain files, at once.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

namespace platform {

// Opens `path` for reading when it is a plain file (a link to one counts); false for anything
// else, without waiting on it.
bool RegularFile_OpenRead(QFile& file, const QString& path);
// The same for `mode`; a mode that writes creates a missing file. `why` gets the reason of a failure.
bool RegularFile_Open(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* why = nullptr);
// The whole plain file `path`; false when it is not one or cannot be read.
bool RegularFile_ReadAll(const QString& path, QByteArray* bytes);
// The picture in the plain file `path`, told by its content; a null image for anything else.
QImage RegularFile_Image(const QString& path);
// `path` names a plain file (a link to one counts).
bool RegularFile_IsPlain(const QString& path);

// Writes `bytes` as the plain file `path`, put in the place of whatever stood there.
bool RegularFile_Write(const QString& path, const QByteArray& bytes);
// Writes `image` as the plain file `path` in `format` ("PNG", "JPG").
bool RegularFile_WriteImage(const QString& path, const QImage& image, const char* format);

} // namespace platform
