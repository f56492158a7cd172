/*
 * Runs the Custom Comments window, where the user types a set of kSetComments comments, names it,
 * and saves, opens or exports it as a comment file in the user folder. One CustomForm sits behind
 * frmCustom and the Instance pointer. The constructor creates the numbered boxes and buttons, and
 * Form_Load lays them out and, when it is the only comment file, loads the user's custom set. The
 * File menu and the Command3 buttons both go through GetGoing_Click. changed_ tracks typing so
 * that Return can offer to save.
 */
#include "media/frmCustom.h"
#include "common/Shared.h"
#include "engine/Flow.h"
#include "engine/Model.h"
#include "media/CommentSets.h"
#include "media/MediaLists.h"
#include "media/MediaState.h"
#include "platform/Connect.h"
#include "platform/PickDialogs.h"
#include "platform/Services.h"
#include "shell/Folders.h"
#include "shell/Utilities.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>

namespace {

constexpr int kInstructFirst = 9; // the editor's instructions in the text records
constexpr int kInstructLast = 11;
// Box backgrounds: every box is reset to white before a save check, and the first box that fails
// is turned yellow.
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kCustomYellow = 0x0000FFFF;
// Passed to Eng.SeatSounds to pick the sound played after a successful save.
constexpr int kSoundThanks = 12;
const QString kFilter = QStringLiteral("Comment Files (*.cmt)|*.cmt");
const QString kEmptyName = QStringLiteral("Enter a name for this comment file!");

// The constructor fills this only when it is empty, and the destructor clears it only for itself.
CustomForm*& Instance() {
    static CustomForm* form = nullptr;
    return form;
}

void Info(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, QString());
}

} // namespace

CustomForm::CustomForm() : Form(QStringLiteral("frmCustom")) {
    if (!Instance()) Instance() = this;
    SetScaleMode(platform::vbPixels);
    // Boxes are numbered 1 to kSetComments. Qt's textEdited fires on typing but not on SetText, so
    // only user edits reach Text1_Change.
    for (int i = 1; i <= kSetComments; ++i) {
        lblNumber.Create(i);
        platform::TextBox& t = Text1.Create(i);
        if (auto* edit = qobject_cast<QLineEdit*>(t.Widget()))
            platform::Connect(edit, &QLineEdit::textEdited, edit, "change", [this, i] { Text1_Change(i); });
    }
    // The captions array in Layout is indexed by these numbers, so kCusNew to kCusExport must run
    // 0 to 3.
    for (int i = kCusNew; i <= kCusExport; ++i)
        Command3.Create(i);
    Command3.On().Click = [this](int i) { GetGoing_Click(i); };
    Command1.On().Click = [this](int) { Command1_Click(); };
    // Escape acts as Return, including its save question.
    SetEscapeButton(Command1);
    Check1.On().Click = [this](int) { Check1_Click(); };
    MakeMenu();
}

CustomForm::~CustomForm() {
    if (Instance() == this) Instance() = nullptr;
}

void CustomForm::MakeMenu() {
    menu_ = new QMenuBar(Client());
    QMenu* file = menu_->addMenu(QStringLiteral("&File"));
    const char* const items[] = {"&New Comment file...", "&Open Existing...", "&Save..."};
    // The menu uses the same command numbers as the buttons, and items[i] needs kCusNew to
    // kCusSave to be 0 to 2.
    for (int i = kCusNew; i <= kCusSave; ++i)
        platform::Connect(file->addAction(QString::fromLatin1(items[i])), &QAction::triggered, menu_, "menu",
                          [this, i] { GetGoing_Click(i); });
    file->addSeparator();
    platform::Connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, menu_, "menu",
                      [this] { ExitCus_Click(); });
    platform::Connect(menu_->addAction(QStringLiteral("&Help")), &QAction::triggered, menu_, "menu",
                      [this] { HelpComments_Click(); });
}

void CustomForm::Layout() {
    constexpr int kRow = 24, kTop = 84;
    SetDesignScale(1);
    // Rows are 24 pixels apart from y 84, so box 3 sits at 84 + 2 * 24 = 132. The 110 pixels below
    // the last row hold the name, the check box, the message and the buttons.
    SetClientSizePx(660, kTop + kSetComments * kRow + 110);
    menu_->setGeometry(0, 0, 660, 24);
    lblInstruct.SetGeometryPx(10, 28, 640, 52);
    lblInstruct.SetWordWrap(true);
    for (int i = 1; i <= kSetComments; ++i) {
        lblNumber(i).SetCaption(QString::number(i));
        lblNumber(i).SetAlignment(1);
        lblNumber(i).SetGeometryPx(6, kTop + (i - 1) * kRow + 3, 22, 18);
        Text1(i).SetGeometryPx(32, kTop + (i - 1) * kRow, 618, 22);
    }
    const int y = kTop + kSetComments * kRow + 8;
    lblFile.SetCaption(QStringLiteral("Comment file name:"));
    lblFile.SetGeometryPx(32, y + 3, 130, 18);
    FileTxt.SetGeometryPx(165, y, 200, 22);
    Check1.SetCaption(QStringLiteral("Use these comments now"));
    Check1.SetGeometryPx(380, y, 270, 22);
    Label4.SetGeometryPx(32, y + 28, 618, 36);
    Label4.SetWordWrap(true);
    const char* const captions[] = {"New", "Open", "Save", "Export"};
    for (int i = kCusNew; i <= kCusExport; ++i) {
        Command3(i).SetCaption(QString::fromLatin1(captions[i]));
        // Buttons step 100 pixels from x 32, so button 2 starts at 232.
        Command3(i).SetGeometryPx(32 + i * 100, y + 68, 90, 28);
    }
    Command1.SetCaption(QStringLiteral("Return"));
    Command1.SetGeometryPx(560, y + 68, 90, 28);
}

void CustomForm::Form_Load() {
    SetCaption(QStringLiteral("Custom Comments"));
    Layout();
    lblInstruct.SetCaption(ReadTextRecords(kInstructFirst, kInstructLast));
    Label4.SetCaption(QStringLiteral(" "));
    Check1.SetValue(0);
    Check1.SetEnabled(false);
    // The custom file is looked for without regard to case. It is loaded only when it exists and
    // the fresh listing finds exactly one comment file.
    const QString custom = Media_FindNoCase(Com.UserPath, QString::fromLatin1(kCustomComments));
    List_CommentFiles();
    if (!custom.isEmpty() && Med.CommentFileCount == 1) {
        QStringList texts;
        const CommentFile st = Comments_ReadFile(Com.UserPath + custom, &texts);
        // A damaged file is reported. Any other status that is not Ok is passed over silently, and
        // the boxes stay as they were.
        if (st == CommentFile::Damaged) Comments_ReportDamaged(Com.UserPath + custom);
        if (st == CommentFile::Ok) {
            Fill(texts);
            FileTxt.SetText(QString::fromLatin1(kCustomComments));
        }
    }
    // Filling the boxes is not typing, so the form starts with nothing to save.
    changed_ = false;
}

QStringList CustomForm::Texts() const {
    QStringList out;
    for (int i = 1; i <= kSetComments; ++i)
        out << const_cast<CustomForm*>(this)->Text1(i).Text();
    return out;
}

void CustomForm::Fill(const QStringList& texts) {
    for (int i = 1; i <= kSetComments; ++i)
        Text1(i).SetText(texts.value(i - 1));
}

void CustomForm::Focus(platform::Control& c) {
    if (c.Widget()) c.Widget()->setFocus();
}

void CustomForm::GetGoing_Click(int command) {
    // Every command first unchecks and disables the use-now box; only a successful Open or Save
    // enables it again.
    Check1.SetValue(0);
    Check1.SetEnabled(false);
    switch (command) {
    case kCusNew:
        NewSet();
        break;
    case kCusOpen:
        OpenSet();
        break;
    case kCusSave:
        SaveSet();
        break;
    case kCusExport:
        ExportSet();
        break;
    default:
        break;
    }
}

void CustomForm::NewSet() {
    for (int i = 1; i <= kSetComments; ++i)
        Text1(i).SetText(QStringLiteral("custom%1").arg(i));
    FileTxt.SetText(QStringLiteral("filename"));
    Focus(FileTxt);
    if (auto* edit = qobject_cast<QLineEdit*>(FileTxt.Widget())) edit->selectAll();
    changed_ = false;
}

void CustomForm::OpenSet() {
    const QString path = platform::Picks().OpenFile({QString(), Com.UserPath, QString(), kFilter});
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    QStringList texts;
    const CommentFile st = Comments_ReadFile(path, &texts);
    // Any status but Ok is reported as damaged and nothing is filled.
    if (st != CommentFile::Ok) {
        Comments_ReportDamaged(path);
        return;
    }
    const QString title = QFileInfo(path).fileName();
    const int dot = title.indexOf(QLatin1String(kCommentEnding), 0, Qt::CaseInsensitive);
    // The name box drops everything from the first case-insensitive match of the comment ending
    // onward, or shows the whole file name when there is no match.
    FileTxt.SetText(dot < 0 ? title : title.left(dot));
    Fill(texts);
    // A set opened from elsewhere is not in the user folder until it is saved there.
    const QString own = QFileInfo(Com.UserPath + title).absoluteFilePath();
    // The paths are compared without regard to case. A set opened from another folder starts as
    // changed, so Return offers to save it here.
    changed_ = QFileInfo(path).absoluteFilePath().compare(own, Qt::CaseInsensitive) != 0;
    Check1.SetEnabled(true);
}

bool CustomForm::StopAtTooLong() {
    QString why;
    // Comments_FirstUnkept returns the 1-based number of the first comment it refuses, along with
    // the reason, or 0 when all are kept.
    const int bad = Comments_FirstUnkept(Texts(), &why);
    if (bad == 0) return false;
    QApplication::beep();
    Text1(bad).SetBackColor(kCustomYellow);
    Focus(Text1(bad));
    // A reason that begins "is longer" gets the fixed length message; any other reason is shown
    // after the comment's number.
    Label4.SetCaption(why.startsWith(QLatin1String("is longer"))
                          ? QStringLiteral("Exceeds 100 characters. Edit and Save again.")
                          : QStringLiteral("Comment %1 %2. Edit and Save again.").arg(bad).arg(why));
    QApplication::beep();
    return true;
}

bool CustomForm::SaveSet() {
    Label4.SetCaption(QStringLiteral(" "));
    // Clearing the colours first removes a highlight left by an earlier failed save.
    for (int i = 1; i <= kSetComments; ++i)
        Text1(i).SetBackColor(kWhite);
    if (StopAtTooLong()) return false;
    // Only the first comment is tested, after trimming, so a set with an empty first comment stops
    // here.
    if (Text1(1).Text().trimmed().isEmpty()) {
        Info(QStringLiteral("No comments to save! You should write some comments before saving."));
        Focus(Text1(1));
        return false;
    }
    const QString name = CommentSet_Name(FileTxt.Text());
    if (name.isEmpty()) {
        Info(kEmptyName);
        Focus(FileTxt);
        return false;
    }
    // A refused name stops the save; the only action taken here is moving the focus.
    if (CommentSet_BadName(name)) {
        Focus(FileTxt);
        return false;
    }
    QString error;
    // The file is written to the user folder as the name plus the comment ending.
    if (!Comments_WriteFile(Com.UserPath + name + kCommentEnding, Texts(), &error)) {
        platform::MsgBox(QStringLiteral("The comment file could not be saved.\n%1").arg(error),
                         platform::vbCritical, QStringLiteral("Comment File"));
        return false;
    }
    // When the saved name is the set in use on seat 2's record, the new texts take effect at once.
    if (name == Eng.Seat2Rec.RecCommentSet) UseCommentsNow();
    List_CommentFiles();
    // The thanks sound plays unless sounds are off entirely.
    if (Com.SoundMode != kSoundsOff) platform::Svc().sound->PlayAsync(Eng.SeatSounds(kSoundThanks));
    Label4.SetCaption(QStringLiteral("Custom Comments Saved!\r\n"));
    // A saved set can be put into use through the check box.
    Check1.SetEnabled(true);
    changed_ = false;
    return true;
}

void CustomForm::ExportSet() {
    const QString name = CommentSet_Name(FileTxt.Text());
    // Export copies the saved file rather than the boxes' text, so edits not yet saved are not
    // part of it. The file is found without regard to case.
    const QString own = name.isEmpty() ? QString() : Media_FindNoCase(Com.UserPath, name + kCommentEnding);
    // Only a set saved in the user folder can be exported.
    if (Text1(1).Text().isEmpty() || own.isEmpty()) {
        Info(QStringLiteral(
            "No comments to export! Open an exisiting comment file or Save the current comment "
            "file first."));
        Focus(Command3(kCusOpen));
        return;
    }
    const QString to = platform::Picks().SaveFile(
        {QStringLiteral("Export Custom Comment file"), Com.DocsPath, name + kCommentEnding, kFilter});
    if (to.isEmpty()) return;
    QString error;
    if (!Media_CopyFile(Com.UserPath + own, to, &error))
        platform::MsgBox(QStringLiteral("The comment file could not be exported.\n%1").arg(error),
                         platform::vbCritical, QStringLiteral("Comment File"));
}

void CustomForm::UseCommentsNow() {
    Comments_UseNow(Texts());
}

void CustomForm::Check1_Click() {
    // Unchecking does nothing. Checking makes the typed name seat 2's comment set and applies the
    // boxes' texts.
    if (Check1.Value() != 1) return;
    Eng.Seat2Rec.RecCommentSet = CommentSet_Name(FileTxt.Text());
    UseCommentsNow();
}

void CustomForm::Text1_Change(int) {
    Label4.SetCaption(QStringLiteral(" "));
    changed_ = true;
}

void CustomForm::Command1_Click() {
    if (changed_ && platform::MsgBox(QStringLiteral("Do you want to save your changes?"), platform::vbYesNo,
                                     QString()) == platform::vbYes) {
        SaveSet();
        return;
    }
    Unload();
}

void CustomForm::ExitCus_Click() {
    // Exit from the menu closes without asking, even with unsaved edits.
    Unload();
}

void CustomForm::HelpComments_Click() {
    Hooks.ShowHelp(QStringLiteral("Keyword"), QStringLiteral("Customizing Comments"));
}

CustomForm& frmCustom() {
    if (!Instance()) new CustomForm(); // lives until the program ends
    return *Instance();
}
