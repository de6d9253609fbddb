// The Control Room's more-navigation walk in the real window, at every size (see window-walk.ts).
import { describeWalk } from "./window-walk";

describeWalk("more-navigation");
