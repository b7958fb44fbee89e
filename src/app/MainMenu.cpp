/*
 * Fills the menu bar with the File, Edit and Help menus and keeps a pointer to each action, so
 * that other code can connect to it and enable or disable it. Nothing is connected here: an item
 * does nothing until its owner listens to its triggered signal.
 */
#include "app/MainMenu.h"

#include "platform/Localization.h"

#include <QMenu>
#include <QMenuBar>

// The menus are added in the order in which the header declares the three menu members, not in the
// order written here, so reordering those members would reorder the menu bar.
MainMenu::MainMenu(QMenuBar *menuBar)
    : m_menuFile(menuBar->addMenu(Localization::text("File"))),
      m_menuEdit(menuBar->addMenu(Localization::text("Edit"))),
      m_menuHelp(menuBar->addMenu(Localization::text("Help")))
{
    m_menuItemFileNew = m_menuFile->addAction(Localization::text("New Window"));
    m_menuItemFileNew->setShortcut(QKeySequence::New);
    m_menuFile->addSeparator();
    m_menuItemImport = m_menuFile->addAction(Localization::text("Import Image"));
    m_menuItemImport->setShortcut(QKeySequence::Open);
    m_menuItemSave = m_menuFile->addAction(Localization::text("Save"));
    m_menuItemSave->setShortcut(QKeySequence::Save);
    m_menuItemClear = m_menuFile->addAction(Localization::text("Clear"));
    // Starts disabled because there is no cell to clear yet; MainWindowController::setMenuItems
    // enables it from the state.
    m_menuItemClear->setEnabled(false);
    m_menuFile->addSeparator();
    m_menuItemFileClose = m_menuFile->addAction(Localization::text("Close"));
    m_menuItemFileClose->setShortcut(QKeySequence::Close);

    m_menuItemUndo = m_menuEdit->addAction(Localization::text("Undo"));
    m_menuItemUndo->setShortcut(QKeySequence::Undo);
    m_menuItemRedo = m_menuEdit->addAction(Localization::text("Redo"));
    // setShortcuts takes every key the platform binds to Redo, where setShortcut would keep the
    // primary one alone.
    m_menuItemRedo->setShortcuts(QKeySequence::Redo);
    m_menuEdit->addSeparator();
    m_menuItemCopy = m_menuEdit->addAction(Localization::text("Copy"));
    m_menuItemCopy->setShortcut(QKeySequence::Copy);
    m_menuItemPaste = m_menuEdit->addAction(Localization::text("Paste"));
    m_menuItemPaste->setShortcut(QKeySequence::Paste);
    m_menuItemDelete = m_menuEdit->addAction(Localization::text("Delete"));
    m_menuItemDelete->setShortcut(QKeySequence::Delete);

    m_menuItemSupport = m_menuHelp->addAction(Localization::text("Mail Support"));
    m_menuItemSupportWeb = m_menuHelp->addAction(Localization::text("Home Page"));
}
