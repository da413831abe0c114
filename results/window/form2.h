// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/languagefiles.h"
#include "results/window/resulttexts.h"

#include <QDialog>
#include <QRect>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace repartix {

// The result window of a completed division: praise on blue when ErrorCount is 0, otherwise the
// error text and the count on red. Its texts come from mensajebienmal.txt in the language set,
// read afresh by every instance. It deletes itself when closed. Beside its parent's window
// when the screen has room there, else over spare (desktop pixels), the part of the parent's
// window it may cover; centred on the screen without a parent or a spare area. A screen reader
// reads it by its name, which tells the division in full when the problem is given.
class Form2 : public QDialog
{
    Q_OBJECT

public:
    Form2(const LanguageSet &language, std::int16_t ErrorCount, QWidget *parent = nullptr,
          const QRect &spare = {}, const ResultProblem &problem = {});

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_label1 = nullptr;
    QPushButton *m_command1 = nullptr;
};

// Opens a fresh result window, modal over the parent's window, and returns at once, without an
// event loop of its own; closed runs once its button has closed it.
Form2 *OpenResultDialog(QWidget *parent, const LanguageSet &language, std::int16_t ErrorCount,
                        std::function<void()> closed, const QRect &spare = {},
                        const ResultProblem &problem = {});

} // namespace repartix
