/*
 * Fills the unlock table: only character 3 costs diamonds, 388.
 */
#include "app/PlayerLockTemplateManager.h"

PlayerLockTemplateManager::PlayerLockTemplateManager()
    : rows_{{1, false, 0}, {2, false, 0}, {3, true, 388}, {4, false, 0}} {}
