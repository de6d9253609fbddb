import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getControlRoomState, setState } from "../../core/store";
import { rejection, type RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { VALUES_CHANGED_NOTE } from "../../core/planning/open-project";
import { NewProjectForm } from "./new-project-form";

let h: StoreHarness;
const effects = { dispatchWindowEvent: vi.fn(), loadRoot: vi.fn() };

function mount(routes: Record<string, RouteAnswer>) {
  h = startStore(routes);
  setState((s) => ({ ...s, ownerName: "", ownerTitle: "Founder", centerPanel: { kind: "new-project" } }));
  render(<NewProjectForm effects={effects} />);
}

function fill(name: string, intent: string) {
  fireEvent.change(screen.getByPlaceholderText(/Marketing site/), { target: { value: name } });
  fireEvent.change(screen.getByRole("combobox", { name: "What would you like to work on?" }), { target: { value: intent } });
}

const submit = () =>
  act(async () => {
    fireEvent.click(screen.getByRole("button", { name: /Create Project|Creating/ }));
    await settle();
  });

const routes = () => h.bridge.routeCalls().map((c) => c.route);

beforeEach(() => {
  effects.dispatchWindowEvent.mockReset();
  effects.loadRoot.mockReset();
});
afterEach(() => {
  cleanup();
  h.done();
});

describe("NewProjectForm", () => {
  it("stays inert with a blank name, announces the intent's team and focuses the name", async () => {
    mount({});
    expect(screen.getByPlaceholderText(/Marketing site/)).toHaveFocus();
    fill("   ", "explore");
    expect(screen.getByTestId("team-note").textContent).toContain("ZELK will assemble 2 personas");
    expect(screen.getByRole("button", { name: "Create Project" })).toBeDisabled();
    await submit();
    expect(routes()).toEqual([]);
  });

  it("creates, switches, announces and loads the root, leaving out an empty owner name", async () => {
    mount({ "project/create": { sessionPath: "/home/dana/projects/harbor-2" }, "session/switch": { ok: true } });
    fill("Harbor 2", "software");
    await submit();
    const calls = h.bridge.routeCalls();
    expect(calls.map((c) => c.route)).toEqual(["project/create", "session/switch"]);
    expect(calls[0].body).not.toHaveProperty("owner_name");
    expect(calls[0].body).toMatchObject({ owner_title: "Founder", project_description: "Harbor 2" });
    expect(calls[1].body).toEqual({ session_path: "/home/dana/projects/harbor-2" });
    expect(effects.dispatchWindowEvent).toHaveBeenCalledWith("zelk:onboarded");
    expect(effects.loadRoot).toHaveBeenCalledTimes(1);
  });

  it("shows the fixed text for a rejected create in the desktop window and keeps the values", async () => {
    mount({ "project/create": rejection("Stand-in failure: project.create") });
    fill("Harbor 2", "content");
    await submit();
    expect(screen.getByRole("alert").textContent).toBe("Project creation failed.");
    expect(screen.getByPlaceholderText(/Marketing site/)).toHaveValue("Harbor 2");
    expect(screen.getByRole("button", { name: "Create Project" })).toBeEnabled();
    expect(effects.loadRoot).not.toHaveBeenCalled();
  });

  it("after a failed switch retries only the switch: no second project", async () => {
    let switches = 0;
    mount({
      "project/create": { sessionPath: "/p/harbor-2" },
      "session/switch": () => (++switches === 1 ? rejection("Daemon socket did not appear") : { ok: true }),
    });
    fill("Harbor 2", "software");
    await submit();
    expect(screen.getByRole("alert").textContent).toBe("Project creation failed.");
    await submit();
    expect(routes()).toEqual(["project/create", "session/switch", "session/switch"]);
    expect(h.bridge.routeCalls()[2].body).toEqual({ session_path: "/p/harbor-2" });
    expect(effects.loadRoot).toHaveBeenCalledTimes(1);
  });

  it("after a failed switch and an edit, says so and creates the project from the new values", async () => {
    let creates = 0;
    let switches = 0;
    mount({
      "project/create": () => ({ sessionPath: `/p/project-${++creates}` }),
      "session/switch": () => (++switches === 1 ? rejection("Daemon socket did not appear") : { ok: true }),
    });
    fill("Harbor 2", "software");
    await submit();
    expect(screen.queryByRole("status")).toBeNull();
    fireEvent.change(screen.getByPlaceholderText(/Marketing site/), { target: { value: "Harbor 3" } });
    await submit();
    expect(routes()).toEqual(["project/create", "session/switch", "project/create", "session/switch"]);
    expect(JSON.stringify(h.bridge.routeCalls()[2].body)).toContain("Harbor 3");
    expect(h.bridge.routeCalls()[3].body).toEqual({ session_path: "/p/project-2" });
    expect(screen.getByRole("status").textContent).toBe(VALUES_CHANGED_NOTE);
    expect(effects.loadRoot).toHaveBeenCalledTimes(1);
  });

  it("Cancel opens home", async () => {
    mount({});
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "home" });
  });
});
