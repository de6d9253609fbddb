// Creating a project from a screen and opening it: the create route, then `session/switch`
// to its session folder, the window event that onboarding finished, and a full load of "/".
// The project is created once: when the switch fails afterwards, the next attempt retries
// only the switch, so a second submit never makes a second project.

import { NO_SESSION_PATH } from "./wizard/launch";
import { ONBOARDED_EVENT } from "./wizard/controller";

export interface OpenProjectCalls {
  create(body: unknown): Promise<unknown>;
  switchSession(sessionPath: string): Promise<unknown>;
  dispatchWindowEvent(name: string): void;
  loadRoot(): void;
}

export class ProjectOpener {
  private createdPath: string | undefined;

  /** The session folder of the project created so far, if any. */
  get created(): string | undefined {
    return this.createdPath;
  }

  /** `body` is built only when the project still has to be created. */
  async open(body: () => unknown, calls: OpenProjectCalls): Promise<void> {
    if (this.createdPath === undefined) {
      const reply = (await calls.create(body())) as { sessionPath?: unknown } | null;
      const path = reply?.sessionPath;
      if (typeof path !== "string" || path === "") throw new Error(NO_SESSION_PATH);
      this.createdPath = path;
    }
    await calls.switchSession(this.createdPath);
    calls.dispatchWindowEvent(ONBOARDED_EVENT);
    calls.loadRoot();
  }
}

/** The window's own effects of opening a project. */
export const windowEffects: Pick<OpenProjectCalls, "dispatchWindowEvent" | "loadRoot"> = {
  dispatchWindowEvent: (name) => window.dispatchEvent(new Event(name)),
  loadRoot: () => window.location.assign("/"),
};
