// The Control Room's health-and-dialogs walk in the real window, at every size (see window-walk.ts).
import { describeWalk } from "./window-walk";

describeWalk("health-and-dialogs");
