// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/program.h"

#include "platform/controls/hiddenwindow.h"
#include "platform/sound/audiooutput.h"
#include "platform/sound/soundcues.h"
#include "startup/form3.h"
#include "startup/language.h"
#include "startup/loadassets.h"
#include "startup/pupillistfile.h"
#include "ui/form1.h"
#include "ui/uiresources.h"

#include <QApplication>
#include <QTimer>

namespace repartix {

LanguageSet setUpApplication(QApplication &application, const std::optional<std::string> &language)
{
    // No display name: the platform would add it to every caption, and the main window's
    // caption is the design's, exactly.
    QApplication::setApplicationName(QStringLiteral("repartix"));

    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString chosen = chooseTextLanguage(programFolder, language);
    installQtTexts(application, chosen);
    return LanguageSet(programFolder, chosen);
}

Program::Program(LanguageSet language, std::unique_ptr<SoundCues> sounds,
                 std::optional<std::string> method, QObject *parent)
    : QObject(parent)
    , m_language(std::move(language))
    , m_method(std::move(method))
    , m_sounds(std::move(sounds))
{ }

Program::~Program()
{
    delete m_form3.data();
}

void Program::start()
{
    m_form3 = new Form3([this] { showMainWindow(); });
    m_notes = ReadNoteTexts(m_language);
    m_form3->setWords(TitleWords(*m_notes));
    if (!m_pupil) {
        const QStringList pupils = LoadPupilList(m_language.programFolder());
        m_form3->setPupils(pupils, [this](const QString &name) { m_pupil = name; });
        // With names on it, the window is not passed by any key: it asks for a name.
        if (!pupils.isEmpty()) {
            m_titleName = QString::fromStdString(NoteText(*m_notes, "titulo.alumnos"));
            m_form3->setAccessibleName(m_titleName);
        }
    }
    m_form3->installEventFilter(this);
    m_form3->Form_Load();
    m_form3->show();
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    // Once the title window has painted its first frame, its idle time is free for the hidden
    // main window. The event type comes first: the title window also sends events while it is
    // being destroyed, when it is no longer a Form3 that the pointer could name.
    if (event->type() == QEvent::Paint && !m_preparationQueued && watched == m_form3) {
        m_preparationQueued = true;
        QTimer::singleShot(0, this, &Program::prepareMainWindow);
    }
    return QObject::eventFilter(watched, event);
}

void Program::prepareMainWindow()
{
    if (m_form1)
        return;
    // Every window's icon, the title window's too, but only now that its first frame is out: on
    // X11 a window is given its icon in all six sizes as it is made, some 10 ms of the first frame.
    QApplication::setWindowIcon(windowIcon());
    if (!m_sounds) {
        // The sound module sits beside the executable, with the rest of the program's code.
        m_sounds = std::make_unique<SystemSoundCues>(
            m_language.programFolder() + QStringLiteral("/sonidos"),
            loadAudioOutput(QCoreApplication::applicationDirPath()));
    }
    m_form1 = std::make_unique<Form1>(m_language, *m_sounds);
    m_form1->placeOnScreen();
    NoteTexts notes = m_notes ? std::move(*m_notes) : ReadNoteTexts(m_language);
    m_notes.reset();
    // The densest screen's pictures: shrunk, they stay sharp on the others.
    LoadedAssets assets
        = LoadAssets(m_language, std::move(notes), m_method, qGuiApp->devicePixelRatio());
    if (m_form3)
        m_form3->setAccessibleName(m_titleName.isEmpty() ? assets.Accessible.TitleWindow
                                                         : m_titleName);
    m_form1->LoadAssets(std::move(assets));
    prepareHiddenWindow(*m_form1);
}

bool Program::finishWriting(std::chrono::milliseconds limit)
{
    if (!m_form1)
        return true;
    // The closed windows leave the screen now, not when the writing is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return m_form1->finishWriting(std::chrono::steady_clock::now() + limit);
}

void Program::showMainWindow()
{
    prepareMainWindow();
    if (m_pupil)
        m_form1->setPupil(*m_pupil);
    m_form1->setChoosing(m_choosing);
    m_form1->Form_Load();
    m_form1->show();
    emit mainWindowShown();
}

} // namespace repartix
