#pragma once
// The keys the boards over a run answer to, keyboard and controller alike: Return (or the
// controller's A) says yes, the controller's B says no, as the back key (Escape) does through the
// back-key handlers. Start is left to the run: it opens the pause board.

enum class BoardAnswer { kNone, kYes, kNo };

/// What a pressed key says to a board.
BoardAnswer boardAnswerForKey(int keycode);
