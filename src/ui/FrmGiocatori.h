#pragma once
// The names dialog: four name boxes and "OK". Modeless; its close box throws away what
// was typed, so that the next opening shows the four default names again.

#include <QWidget>
#include <array>
#include <string>

class QLineEdit;
class QPushButton;

namespace rastel::ui {

class FrmGiocatori : public QWidget {
    Q_OBJECT
public:
    explicit FrmGiocatori(QWidget* parent);

    std::array<std::string, 4> names() const;

signals:
    void ok();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void loadDefaults();

    std::array<QLineEdit*, 4> boxes_{};
    QPushButton* command1_ = nullptr;
    bool placed_ = false;
};

}  // namespace rastel::ui
