// The Control Room's routes walk in the real window, at every size (see window-walk.ts).
import { describeWalk } from "./window-walk";

describeWalk("routes");
