#pragma once
// Every action and ease in one include.

#include "engine/actions/Action.h"
#include "engine/actions/Bezier.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Fade.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Jump.h"
#include "engine/actions/Move.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Tint.h"
