/*
 * Plays a short cheering animation for a personality over a place on the table. Pictures gathers
 * the frames: Grulm's are painted in memory, while any other safe name the hooks say has an
 * animation is written to temporary PNG files, read back and deleted. Flash_Frames gives the order
 * of the pictures and Flash_FrameSeconds how long each one stays. Flash steps through them in a
 * label laid over the spot, pausing through the game after each frame, and stops as soon as a
 * pause answers false.
 */
#include "table/Flash.h"
#include "platform/RegularFile.h"
#include "common/Pace.h"
#include "common/Shared.h"
#include "common/TextForm.h"
#include "engine/GameOnTable.h"
#include "engine/Model.h"
#include "table/TableState.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QtMath>
#include <memory>

FlashHooksT FlashHooks;

namespace {

constexpr int kSize = 96; // pixels of a picture

// The name becomes part of a path under the data folder, which is why it is checked with
// Flash_NameSafe first; for example, name Juvo and n 3 give DataPath + "Juvo3.tmp".
QString PictureFile(const QString& name, int n) {
    return Com.DataPath + name + QString::number(n) + QStringLiteral(".tmp");
}

// The seven pictures to show; empty when the personality has no animation.
std::vector<QImage> Pictures(const QString& name) {
    std::vector<QImage> out;
    // Grulm's pictures need no files: they come straight from Flash_Picture.
    if (name == QLatin1String("Grulm")) {
        for (int n = 1; n <= kFlashPictures; ++n)
            out.push_back(Flash_Picture(name, n));
        return out;
    }
    if (!Flash_NameSafe(name) || !FlashHooks.HasAnimation(name) || !Flash_WritePictures(name)) return out;
    for (int n = 1; n <= kFlashPictures; ++n) {
        const QImage img = platform::RegularFile_Image(PictureFile(name, n));
        // Each file is removed once it has been read, whether or not it loaded.
        QFile::remove(PictureFile(name, n));
        if (!img.isNull()) out.push_back(img);
    }
    // A set with any picture missing is dropped whole, so Flash never shows part of an animation.
    if (out.size() != static_cast<size_t>(kFlashPictures)) out.clear();
    return out;
}

// Where the frames show: over the first center pile with two players and three piles,
// else over the human's side place.
PictureBox& Spot() {
    TableForm& f = frmGrulm();
    if (Com.NumPlayers == 2 && Com.NumCenters == 3) return f.PicCenter(1);
    return f.Picture7(1);
}

} // namespace

// The pictures always rise from first to last before anything else. Style 1 then runs the rise
// again, and any other style falls back down. With seven pictures, style 1 gives 1 to 7 and then 1
// to 7 again (14 frames), and any other style gives 1 to 7 and then 6 down to 1 (13 frames).
std::vector<int> Flash_Frames(int style) {
    std::vector<int> frames;
    for (int n = 1; n <= kFlashPictures; ++n)
        frames.push_back(n);
    if (style == 1) {
        for (int n = 1; n <= kFlashPictures; ++n)
            frames.push_back(n);
    } else {
        for (int n = kFlashPictures - 1; n >= 1; --n)
            frames.push_back(n);
    }
    return frames;
}

// The top picture always gets kFlashLast. Picture 1 gets kFlashFirstUp only when the next frame
// climbs, so the 1 that ends a falling run gets kFlashOther.
double Flash_FrameSeconds(int image, bool goingUp) {
    if (image == kFlashPictures) return kFlashLast;
    if (image == 1 && goingUp) return kFlashFirstUp;
    return kFlashOther;
}

// Rejects blank names, path separators, a drive colon and parent steps, so PictureFile stays
// inside the data folder.
bool Flash_NameSafe(const QString& name) {
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':')) &&
           !name.contains(QLatin1String(".."));
}

QImage Flash_Picture(const QString& name, int n) {
    QImage img(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each personality has its own skin; Grulm is green.
    const int hue = name == QLatin1String("Grulm") ? 110 : static_cast<int>(qHash(name) % 360);
    const QColor skin = QColor::fromHsv(hue, 140, 200);
    // For example, picture 4 of 7 gives t = 3/6 = 0.5.
    const double t = (n - 1) / double(kFlashPictures - 1); // 0 to 1: the cheer grows
    // Arms go up as the cheer grows.
    p.setPen(QPen(skin.darker(130), 7, Qt::SolidLine, Qt::RoundCap));
    // The arm angle sweeps from 200 to 330 degrees as t grows; the right arm mirrors the left by
    // negating x.
    const double a = qDegreesToRadians(200.0 + 130.0 * t);
    const QPointF l(30, 60), r(66, 60);
    p.drawLine(l, l + QPointF(28 * std::cos(a), 28 * std::sin(a)));
    p.drawLine(r, r + QPointF(-28 * std::cos(a), 28 * std::sin(a)));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(skin);
    // The head and its features rise 6 pixels over the run.
    p.drawEllipse(QRectF(22, 22 - 6 * t, 52, 52));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(34, 36 - 6 * t, 10, 10));
    p.drawEllipse(QRectF(52, 36 - 6 * t, 10, 10));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(37, 39 - 6 * t, 4, 4));
    p.drawEllipse(QRectF(55, 39 - 6 * t, 4, 4));
    // The grin opens wider picture by picture.
    p.setBrush(QColor(120, 20, 20));
    // Angles are in sixteenths of a degree, so starting at 180 and spanning 180 draws the lower
    // half: a mouth growing from 8 to 22 pixels tall.
    p.drawChord(QRectF(34, 46 - 6 * t, 28, 8 + 14 * t), 180 * 16, 180 * 16);
    return img;
}

bool Flash_WritePictures(const QString& name) {
    if (!Flash_NameSafe(name)) return false;
    // Stops at the first picture that cannot be written.
    for (int n = 1; n <= kFlashPictures; ++n)
        if (!platform::RegularFile_WriteImage(PictureFile(name, n), Flash_Picture(name, n), "PNG")) return false;
    return true;
}

PauseAnswer Flash(int index, const GameOnTable& mine) {
    // The seat-0 sound setting chooses the frame style for Flash_Frames.
    const int style = static_cast<int>(NumVal(Eng.SeatSounds(0)));
    QString name = FlashHooks.Person_Name(index).trimmed();
    // Oskrel's pictures come with Juvo's.
    if (name == QLatin1String("Oskrel")) name = QStringLiteral("Juvo");
    const std::vector<QImage> pictures = Pictures(name);
    // With nothing to show, the game's current answer is returned and the table is not touched.
    if (pictures.empty()) return mine.Answer();

    PictureBox& spot = Spot();
    const bool wasVisible = spot.Visible();
    // The spot is hidden while the label covers it, and its visibility is remembered for
    // afterwards.
    spot.SetVisible(false);
    auto view = std::make_unique<QLabel>(frmGrulm().Window());
    view->setGeometry(static_cast<int>(spot.LeftPx()), static_cast<int>(spot.TopPx()), kSize, kSize);
    view->show();
    view->raise();
    const std::vector<int> frames = Flash_Frames(style);
    PauseAnswer on = mine.Answer();
    // Each frame waits its time through the game's pause; a false answer ends the loop early.
    for (size_t i = 0; on && i < frames.size(); ++i) {
        const int n = frames[i];
        view->setPixmap(QPixmap::fromImage(pictures[static_cast<size_t>(n - 1)]));
        // A frame is going up when the next frame is higher; the last frame has no next frame, so
        // it is never going up.
        const bool goingUp = i + 1 < frames.size() && frames[i + 1] > n;
        on = mine.Pause(Flash_FrameSeconds(n, goingUp));
    }
    if (on) on = mine.Pause(kFlashSettle);
    // The label is removed on every path, whether the run finished or was cut short.
    view.reset();
    // The spot belongs to whatever game took the table meanwhile; a closing program leaves it.
    if (!on) return on;
    spot.SetVisible(wasVisible);
    frmGrulm().Window()->update();
    return on;
}
