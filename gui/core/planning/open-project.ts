// Creating a project from a screen and opening it: the create route, then `session/switch`
// to its session folder, the window event that onboarding finished, and a full load of "/".
// The project is created once: when the switch fails afterwards, the next attempt with the same
// values retries only the switch, so a second submit never makes a second project. When the
// values changed since that project was created, the next attempt says so and creates a new one.

import { ONBOARDED_EVENT } from "../store/storage-keys";

export const NO_SESSION_PATH = "Session was created but ZELK did not return a session path.";
export const VALUES_CHANGED_NOTE =
  "The values changed since the last attempt created a project, so a new project is created from them. The earlier one stays in your projects.";

export interface OpenProjectCalls {
  create(body: unknown): Promise<unknown>;
  switchSession(sessionPath: string): Promise<unknown>;
  dispatchWindowEvent(name: string): void;
  loadRoot(): void;
  /** Told when a project created before with other values is left for a new one. */
  valuesChanged?(): void;
}

export class ProjectOpener {
  private createdPath: string | undefined;
  private createdFrom: string | undefined;

  /** The session folder of the project created so far, if any. */
  get created(): string | undefined {
    return this.createdPath;
  }

  /**
   * `values` is what the owner entered, as one text (the body itself carries fresh times);
   * `body` is built only when the project still has to be created.
   */
  async open(values: string, body: () => unknown, calls: OpenProjectCalls): Promise<void> {
    if (this.createdPath !== undefined && this.createdFrom !== values) {
      this.createdPath = undefined;
      calls.valuesChanged?.();
    }
    if (this.createdPath === undefined) {
      const reply = (await calls.create(body())) as { sessionPath?: unknown } | null;
      const path = reply?.sessionPath;
      if (typeof path !== "string" || path === "") throw new Error(NO_SESSION_PATH);
      this.createdPath = path;
      this.createdFrom = values;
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
