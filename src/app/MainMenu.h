#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The main window's menus, File, Edit and Help, built in code. Every item is kept by
// name, so nothing is looked up by its title, and carries its localised title from the
// start. Whoever answers a command connects to its action.
class MainMenu
{
public:
    explicit MainMenu(QMenuBar *menuBar);

    QMenu *menuFile() const { return m_menuFile; }
    // The canvas's editing commands with the desktop's shortcuts.
    QMenu *menuEdit() const { return m_menuEdit; }
    QMenu *menuHelp() const { return m_menuHelp; }

    QAction *menuItemFileNew() const { return m_menuItemFileNew; }
    QAction *menuItemImport() const { return m_menuItemImport; }
    // The export command.
    QAction *menuItemSave() const { return m_menuItemSave; }
    // Clears the board.
    QAction *menuItemClear() const { return m_menuItemClear; }
    QAction *menuItemFileClose() const { return m_menuItemFileClose; }
    QAction *menuItemUndo() const { return m_menuItemUndo; }
    QAction *menuItemRedo() const { return m_menuItemRedo; }
    QAction *menuItemCopy() const { return m_menuItemCopy; }
    QAction *menuItemPaste() const { return m_menuItemPaste; }
    QAction *menuItemDelete() const { return m_menuItemDelete; }
    QAction *menuItemSupport() const { return m_menuItemSupport; }
    QAction *menuItemSupportWeb() const { return m_menuItemSupportWeb; }

private:
    QMenu *m_menuFile;
    QMenu *m_menuEdit;
    QMenu *m_menuHelp;
    QAction *m_menuItemFileNew;
    QAction *m_menuItemImport;
    QAction *m_menuItemSave;
    QAction *m_menuItemClear;
    QAction *m_menuItemFileClose;
    QAction *m_menuItemUndo;
    QAction *m_menuItemRedo;
    QAction *m_menuItemCopy;
    QAction *m_menuItemPaste;
    QAction *m_menuItemDelete;
    QAction *m_menuItemSupport;
    QAction *m_menuItemSupportWeb;
};
