// The Control Room's agents-and-trust walk in the real window, at every size (see window-walk.ts).
import { describeWalk } from "./window-walk";

describeWalk("agents-and-trust");
