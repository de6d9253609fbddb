// The Control Room's home-navigation walk in the real window, at every size (see window-walk.ts);
// and the checks that no walk of window-steps.ts goes without its own file, and that no two
// steps of the walks (running side by side) keep their screenshots under one name.
import { existsSync } from "node:fs";
import { join } from "node:path";
import { expect, it } from "vitest";
import { CONTROL_ROOM_STEPS, CONTROL_ROOM_WALKS } from "./window-steps";
import { describeWalk } from "./window-walk";

describeWalk("home-navigation");

it("runs every walk of window-steps.ts from a test file of its own", () => {
  const missing = Object.keys(CONTROL_ROOM_WALKS).filter(
    (name) => !existsSync(join(import.meta.dirname, `control-room-${name}.window.test.ts`)),
  );
  expect(missing).toEqual([]);
});

it("gives every step of the walks a name of its own", () => {
  const names = CONTROL_ROOM_STEPS.map((step) => step.name);
  expect(names.filter((name, i) => names.indexOf(name) !== i)).toEqual([]);
});
