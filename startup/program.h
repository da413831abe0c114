// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/notetexts.h"
#include "platform/sound/soundcues.h"
#include "platform/storage/languagefiles.h"
#include "startup/form3.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

class QApplication;

namespace repartix {

class Form1;

// The application-wide settings of the program: its name and Qt's own texts (context menus,
// standard buttons) in the language of the set it returns, the run's: the one asked for with
// "--language", else the desktop's (see startup/language.h), in the folder of the executable.
// (The window icon follows with the main window.)
LanguageSet setUpApplication(QApplication &application,
                             const std::optional<std::string> &language = std::nullopt);

// The program's one way in, used by main(), the benchmark and the tests alike: the title window
// first; while it is up, the main window is prepared where no one can see it (made and placed,
// its pictures decoded and handed over, its native window and first frame readied, the sound
// module loaded, the program's icon given to every window); the click on the title window runs
// the rest of the main window's load sequence, shows it and closes the title window.
class Program : public QObject
{
    Q_OBJECT

public:
    // language: the run's texts, and the folder of every file the program reads. sounds: the
    // cues to play; by default the WAV files in "sonidos" beside the program. method: the
    // division method asked for ("--method"), else the set's.
    explicit Program(LanguageSet language, std::unique_ptr<SoundCues> sounds = {},
                     std::optional<std::string> method = std::nullopt, QObject *parent = nullptr);
    ~Program() override;

    // The run's pupil, as "--pupil" names them, before start(): the title window then shows no
    // class list. Nothing (the default) lets the class list choose, if there is one.
    void setPupil(std::optional<QString> pupil) { m_pupil = std::move(pupil); }
    const std::optional<QString> &pupil() const { return m_pupil; }
    // Off ("--random"): the new-division button draws plain random problems, none chosen from
    // the record. On by default.
    void setChoosing(bool choosing) { m_choosing = choosing; }

    // Loads and shows the title window, with the class list's names when there is one.
    void start();

    // The title window until its click has closed it, then null.
    Form3 *titleWindow() const { return m_form3; }
    // The main window once it is made (hidden until the click), else null.
    Form1 *mainWindow() const { return m_form1.get(); }

    // Makes the hidden main window now if the title window's idle time has not yet done so.
    void prepareMainWindow();

    // Once the windows are closed: waits for the divisions still being written, limit at most.
    // False when it gave up, after printing on standard error what is not written.
    bool finishWriting(std::chrono::milliseconds limit);

signals:
    // The main window has run its load sequence and is shown.
    void mainWindowShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMainWindow();

    LanguageSet m_language;
    std::optional<std::string> m_method;
    std::optional<QString> m_pupil;
    bool m_choosing = true;
    // Read for the title window, then handed to the main window's assets.
    std::optional<NoteTexts> m_notes;
    // The title window's name while it shows the class list; empty: the language set's own.
    QString m_titleName;
    std::unique_ptr<SoundCues> m_sounds;
    QPointer<Form3> m_form3;
    std::unique_ptr<Form1> m_form1;
    bool m_preparationQueued = false;
};

} // namespace repartix
