#pragma once

#include "data/store_backend.h"

#include <memory>

namespace hw {

class FirebaseDB;
class LanguageController;
class LoadingOverlay;
class Navigation;
class NoticeQueue;
class PlayerSession;
class ThemeController;
class UserController;

// The one wiring point: hands the back end to the database facade and the accounts,
// registers the services and controllers in start-up's order, each made with what it
// needs, and connects the facade's announcement of the player's document to the steps that
// follow it. Start-up calls it; tests that play without the interface too.
void registerGameServices(const std::shared_ptr<Backend> &backend);

// What each delivery of the player's user document does, in this order: the theme, the
// language, everything tied to the player (their answers, their mailbox in their language),
// the toolbox, a rebuild of every screen. Each step lives as long as the controller it
// drives.
void connectPlayerDocumentSteps(FirebaseDB &db, UserController &users, ThemeController &theme,
    LanguageController &language, PlayerSession &session, Navigation &navigation);

// The toolbox link: made once, joined by the facade when the player shares with the toolbox,
// and sent the overall value after every answer while sharing is on.
void connectToolboxLink(FirebaseDB &db, UserController &users, NoticeQueue &notices, LoadingOverlay &overlay);

} // namespace hw
