/*
 * Keeps the list of background pictures found in the user's Backgrounds folder and steps through
 * it by key, with the plain table colour after the last picture. Tbl.BackgroundIndex runs 1 to
 * BackgroundCount for a file in Tbl.BackgroundList, the list's entry at index minus one, and
 * BackgroundCount + 1 for the plain colour. BgLinks lets other code supply the listing, the hint
 * text and the stored last background; Backgrounds_Install hands loading and the chosen test to
 * DispHooks. The same file also applies skin pictures to forms and shows all table labels with
 * their names.
 */
#include "table/Backgrounds.h"
#include "platform/RegularFile.h"

#include "common/Shared.h"
#include "platform/Services.h"
#include "table/DefaultArt.h"
#include "table/Display.h"
#include "table/Pictures.h"
#include "table/TableHooks.h"
#include "table/TableState.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

BackgroundLinks BgLinks;

namespace {
constexpr int kKeySpace = 32, kKeyDown = 40;
constexpr quint32 kSkinWarm = 0x80C0FF, kSkinGrey = 0xC0C0C0;
const QString kBackgroundsTitle = QStringLiteral("Grulm Backgrounds");

QString DefaultHint() {
    return QStringLiteral("Space or the Down arrow shows the next background, the Up arrow the one before; "
                          "after the last picture comes the plain table colour.\r\n\r\n"
                          "To add your own backgrounds, put pictures into the Backgrounds folder of your "
                          "game files:\r\n") +
           QDir::toNativeSeparators(Com.UserPath + "Backgrounds");
}

void RebuildList() {
    // The count is zeroed before the hook or the folder fills it again.
    Tbl.BackgroundCount = 0;
    if (BgLinks.List_Backgrounds)
        BgLinks.List_Backgrounds();
    else
        Backgrounds_ReadFolder();
}

QImage ReadPicture(const QString& path) {
    return platform::RegularFile_Image(path);
}
} // namespace

void Backgrounds_ResetLinks() {
    BgLinks = BackgroundLinks{};
}

void Backgrounds_ReadFolder() {
    QDir dir(Com.UserPath + "Backgrounds");
    const QStringList patterns = {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"};
    QStringList files = dir.entryList(patterns, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    // The lookup is case-sensitive; a found board file not already first is moved to the front, so
    // it becomes background 1.
    const qsizetype board = files.indexOf(kGameBoardFile, 0);
    if (board > 0) files.move(board, 0);
    Tbl.BackgroundList = files;
    Tbl.BackgroundCount = static_cast<int>(files.size());
}

int Background_BoardIndex() {
    // Returns a 1-based index, or 0 when the board file is not listed within the count.
    for (int i = 0; i < Tbl.BackgroundList.size() && i < Tbl.BackgroundCount; ++i)
        if (Tbl.BackgroundList.at(i).compare(kGameBoardFile, Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

// With 3 pictures the plain colour is 4: forward from 4 wraps to 1, backward from 1 wraps to 4.
int Background_Step(int index, int count, bool forward) {
    const int plain = count + 1;
    if (forward) return index + 1 > plain ? 1 : index + 1;
    return index - 1 < 1 ? plain : index - 1;
}

bool Background_Chosen() {
    return Tbl.BackgroundIndex >= 1 && Tbl.BackgroundIndex <= Tbl.BackgroundCount;
}

void Background_Cycle(int key) {
    // A stored last background of 0 shows the hint before stepping.
    if (BgLinks.LastBackground() == 0) {
        const QString hint = BgLinks.HintText ? BgLinks.HintText() : DefaultHint();
        platform::MsgBox(hint, platform::vbOKOnly, kBackgroundsTitle);
    }
    // Space and Down step forward; any other key steps back.
    Tbl.BackgroundIndex =
        Background_Step(Tbl.BackgroundIndex, Tbl.BackgroundCount, key == kKeySpace || key == kKeyDown);
    if (Tbl.BackgroundIndex == Tbl.BackgroundCount + 1) {
        TableForm& f = frmGrulm();
        f.SetBackground(QImage());
        f.SetBackColor(Com.MatColour);
        f.Window()->update();
    } else {
        Background_Load();
    }
    BgLinks.SetLastBackground(Tbl.BackgroundIndex);
}

bool Picture_Usable(const QImage& picture) {
    return !picture.isNull() && picture.width() > 0 && picture.height() > 0;
}

void Background_Load() {
    QImage picture;
    // The index is checked before the list is read: the list may have shrunk.
    if (Background_Chosen() && Tbl.BackgroundIndex - 1 < Tbl.BackgroundList.size())
        picture = ReadPicture(Com.UserPath + "Backgrounds/" + Tbl.BackgroundList.at(Tbl.BackgroundIndex - 1));
    if (!Picture_Usable(picture)) {
        // A file that has gone or is damaged: the list is read again and the table keeps its look.
        RebuildList();
        return;
    }
    TableForm& f = frmGrulm();
    const QSize area = f.Window()->size();
    // Stretched pictures fill the window ignoring their shape; otherwise they are tiled.
    if (Tbl.BackgroundStretch)
        f.SetBackground(picture.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        Background_Paint(f, picture);
}

QImage Background_Tiled(const QImage& picture, QSize area) {
    QImage out(area.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (!Picture_Usable(picture)) return out;
    // A picture larger than the area is clipped to it; a 100 by 80 picture over 250 by 100 is
    // drawn at x 0, 100, 200 and y 0, 80.
    const int tw = std::min(picture.width(), out.width()), th = std::min(picture.height(), out.height());
    QPainter p(&out);
    for (int y = 0; y < out.height(); y += th)
        for (int x = 0; x < out.width(); x += tw)
            p.drawImage(QPoint(x, y), picture, QRect(0, 0, tw, th));
    return out;
}

void Background_Paint(platform::Form& target, const QImage& picture) {
    target.SetBackground(Background_Tiled(picture, target.Window()->size()));
}

quint32 Skin_Colour() {
    return Com.PlaceholderStyle != 0 ? kSkinWarm : kSkinGrey;
}

void Skin_Apply(platform::Form& form) {
    Skin_SelectImages();
    const QSize size = form.Window()->size();
    form.SetBackground(DefaultArt_Skin(Com.PlaceholderStyle != 0 ? 0 : 1, size.width(), size.height()));
    // Only frmHold gets its buttons and labels coloured to match the skin.
    if (form.Name() != QLatin1String("frmHold")) return;
    for (platform::Control* c : form.Controls())
        if (dynamic_cast<platform::CommandButton*>(c) || dynamic_cast<platform::Label*>(c))
            c->SetBackColor(Skin_Colour());
}

void Labels_ShowAll() {
    TableForm& f = frmGrulm();
    for (platform::Control* c : f.Controls()) {
        auto* label = dynamic_cast<platform::Label*>(c);
        if (!label) continue;
        label->SetVisible(true);
        // A label with no caption shows its name, with the index added for array elements, such as
        // "Label9 3".
        QString caption = label->Caption().isEmpty() ? label->Name() : label->Caption();
        // Only elements of an array have an index to show.
        if (label->Index() >= 0) caption += " " + QString::number(label->Index());
        label->SetCaption(caption);
    }
    const QImage icon = ReadPicture(Com.UserPath + "Icons/Mischievous.gif");
    if (Picture_Usable(icon)) f.imgIcon.SetPicture(icon);
    f.imgIcon.SetVisible(true);
}

void Backgrounds_Install() {
    DispHooks.Background_Load = [] { Background_Load(); };
    DispHooks.BackgroundChosen = [] { return Background_Chosen(); };
}
