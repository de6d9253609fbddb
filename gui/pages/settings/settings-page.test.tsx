import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { getControlRoomState, setState } from "../../core/store";
import { rejection, type RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { SettingsPage } from "./settings-page";

let h: StoreHarness;

const CREDENTIALS = {
  frameworks: ["claude", "claude-code", "openai"],
  credentials: { ANTHROPIC_API_KEY: "sk-ant...abcd", OPENAI_API_KEY: "sk-pro...wxyz" },
};

async function mount(routes: Record<string, RouteAnswer> = {}) {
  h = startStore({ "settings/credentials": CREDENTIALS, "audit/sentences": [], ...routes });
  setState((s) => ({
    ...s,
    ownerName: "Dana",
    ownerTitle: "Owner",
    ownerAvatarSeed: "Dana-v2",
    ownerAvatarStyle: "pixel-art",
    project: { ...s.project, name: "Harbor", teamSize: 4, topology: "chief_of_staff" },
    personas: [
      { roleCode: "[COS]", name: "Mirel Okafor", harness: "Claude" },
      { roleCode: "[CTO]", name: "Cy Vance", harness: "Cursor" },
    ],
  }));
  render(
    <MemoryRouter initialEntries={["/settings"]}>
      <SettingsPage />
    </MemoryRouter>,
  );
  await act(settle);
}

const harnesses = () => screen.getByRole("region", { name: "Harnesses" });
const posts = (route: string) => h.bridge.routeCalls().filter((c) => c.route === route);

afterEach(() => {
  vi.useRealTimers();
  cleanup();
  h.done();
});

describe("Settings: owner and project", () => {
  it("shows the owner as CEO, the project's shape, and previews avatars without storing 'Initials'", async () => {
    await mount();
    expect(screen.getByText("Harbor Configuration")).toBeInTheDocument();
    const you = screen.getByRole("region", { name: "You" });
    expect(within(you).getByText("CEO")).toBeInTheDocument();
    expect(within(screen.getByRole("region", { name: "Project" })).getByText("chief of staff")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Delete Project" })).toBeDisabled();
    expect(screen.getByRole("button", { name: "Use avatar Dana-v2" })).toHaveAttribute("aria-pressed", "true");
    fireEvent.click(within(you).getByRole("radio", { name: "Initials" }));
    expect(within(you).queryByText("Your avatar")).toBeNull();
    expect(within(you).getByText("M")).toBeInTheDocument();
    expect(getControlRoomState().ownerAvatarStyle).toBe("pixel-art");
    fireEvent.click(within(you).getByRole("radio", { name: "Characters" }));
    fireEvent.click(screen.getByRole("button", { name: "Use avatar captain" }));
    expect(getControlRoomState()).toMatchObject({ ownerAvatarSeed: "captain", ownerAvatarStyle: "toon-head" });
  });

  it("Import Session opens the bench panel on the dashboard", async () => {
    await mount();
    fireEvent.click(screen.getByRole("button", { name: "Import Session" }));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "bench" });
  });
});

describe("Settings: harness keys", () => {
  it("lists masked keys of catalogue ids only and counts the harnesses in use", async () => {
    await mount();
    expect(within(harnesses()).getByTestId("harness-summary").textContent).toBe(
      "3 harnesses active · 2 using your key. Mirel routes your agents to the best model for each task.",
    );
    const claude = harnesses().querySelector("[data-harness='claude']") as HTMLElement;
    expect(within(claude).getByTestId("harness-state").textContent).toBe("Your key sk-ant...abcd");
    const cursor = harnesses().querySelector("[data-harness='cursor']") as HTMLElement;
    expect(within(cursor).getByTestId("harness-state").textContent).toBe("via ZELK");
    expect(within(harnesses()).getByText("28 available")).toBeInTheDocument();
  });

  it("saves a typed key trimmed to the credential store and shows only its mask", async () => {
    await mount({ "settings/credentials/upsert": { ok: true, maskedKey: "xai-se...1234" } });
    fireEvent.click(within(harnesses()).getByRole("button", { name: /Connect more sources/ }));
    const grok = harnesses().querySelector("[data-harness='grok']") as HTMLElement;
    fireEvent.click(within(grok).getByRole("button", { name: "Add your key" }));
    const field = within(grok).getByLabelText("Grok API key");
    expect(field).toHaveAttribute("type", "password");
    expect(field).toHaveFocus();
    fireEvent.keyDown(field, { key: "Enter" });
    expect(posts("settings/credentials/upsert")).toEqual([]);
    fireEvent.change(field, { target: { value: "  xai-secret-value-1234 " } });
    fireEvent.keyDown(field, { key: "Enter" });
    await act(settle);
    expect(posts("settings/credentials/upsert").map((c) => c.body)).toEqual([
      { framework: "grok", envVar: "XAI_API_KEY", value: "xai-secret-value-1234" },
    ]);
    const active = within(harnesses()).getByRole("list", { name: "Harnesses in use" });
    const saved = active.querySelector("[data-harness='grok']") as HTMLElement;
    expect(within(saved).getByTestId("harness-state").textContent).toBe("Your key xai-se...1234");
    expect(document.body.textContent).not.toContain("xai-secret-value-1234");
    expect(within(saved).getByRole("button", { name: "Scan for existing Grok sessions →" })).toBeInTheDocument();
  });

  it("removing the Claude key clears Claude Code's too; failures show the fixed texts", async () => {
    await mount({ "settings/credentials/remove": { ok: true }, "settings/credentials/upsert": rejection("Invalid env var") });
    const claude = () => harnesses().querySelector("[data-harness='claude']") as HTMLElement;
    fireEvent.click(within(claude()).getByRole("button", { name: "Remove key" }));
    await act(settle);
    expect(posts("settings/credentials/remove").map((c) => c.body)).toEqual([{ framework: "claude", envVar: "ANTHROPIC_API_KEY" }]);
    expect(within(harnesses()).getByTestId("harness-summary").textContent).toMatch(/^2 harnesses active · all via ZELK pool\./);
    fireEvent.click(within(claude()).getByRole("button", { name: "Add your key" }));
    fireEvent.change(within(claude()).getByLabelText("Claude API key"), { target: { value: "sk-ant-x" } });
    fireEvent.click(within(claude()).getByRole("button", { name: "Save" }));
    await act(settle);
    expect(within(harnesses()).getByRole("alert").textContent).toBe("Could not save harness key.");
    expect(within(claude()).getByLabelText("Claude API key")).toBeInTheDocument();
  });

  it("a failed read says so", async () => {
    await mount({ "settings/credentials": rejection("boom") });
    expect(within(harnesses()).getByRole("alert").textContent).toBe("Could not read saved harness keys.");
  });
});

describe("Settings: governance", () => {
  const killButton = () =>
    within(screen.getByRole("region", { name: "Governance" }))
      .getAllByRole("button")
      .at(-1)!;

  it("one click and five seconds pause nothing", async () => {
    await mount({ pause: { paused: true } });
    vi.useFakeTimers();
    fireEvent.click(killButton());
    expect(killButton().textContent).toBe("Confirm — click again");
    await act(() => vi.advanceTimersByTimeAsync(5000));
    expect(killButton().textContent).toBe("Pause everyone");
    expect(posts("pause")).toEqual([]);
  });

  it("says paused only after the pause succeeded", async () => {
    await mount({ pause: { paused: true } });
    fireEvent.click(killButton());
    fireEvent.click(killButton());
    expect(killButton().textContent).not.toBe("Paused · audit signed");
    await act(settle);
    expect(posts("pause")).toHaveLength(1);
    expect(killButton().textContent).toBe("Paused · audit signed");
    expect(killButton()).toBeDisabled();
  });

  it("a failed pause says so under the governance card, not in the harness keys' box, and returns the button", async () => {
    await mount({ pause: rejection("Stand-in failure: session.pause") });
    fireEvent.click(killButton());
    fireEvent.click(killButton());
    await act(settle);
    expect(killButton().textContent).toBe("Pause everyone");
    const governance = screen.getByRole("region", { name: "Governance" });
    expect(within(governance).getByRole("alert").textContent).toBe("Session pause failed.");
    expect(within(harnesses()).queryByRole("alert")).toBeNull();
    expect(document.body.textContent).not.toContain("Stand-in failure");
    expect(h.warnings).toContain("[control-room] session pause failed");
  });

  it.each([
    ["below the slider's range", 60, "71"],
    ["above it", 99, "95"],
    ["inside it", 80, "80"],
  ])("a stored alert threshold %s shows where the thumb sits", async (_why, alert, shown) => {
    await mount();
    act(() => setState((s) => ({ ...s, settings: { ...s.settings, alertThreshold: alert, swapThreshold: 70 } })));
    expect(screen.getByTestId("alert-value").textContent).toBe(shown);
    expect(screen.getByRole("slider", { name: "Alert me at" })).toHaveValue(shown);
  });

  it("the alert slider shows each move and sends once, on release or after 300 ms still", async () => {
    await mount({ "health/set_thresholds": {}, "health/config": { alert_threshold: 0.8, swap_threshold: 0.7 } });
    const slider = screen.getByRole("slider", { name: "Alert me at" });
    expect(slider).toHaveAttribute("min", "71");
    expect(slider).toHaveAttribute("max", "95");
    vi.useFakeTimers();
    for (const v of [76, 77, 78]) fireEvent.change(slider, { target: { value: String(v) } });
    expect(screen.getByTestId("alert-value").textContent).toBe("78");
    fireEvent.pointerUp(slider);
    await act(() => vi.advanceTimersByTimeAsync(400));
    expect(posts("health/set_thresholds").map((c) => c.body)).toEqual([{ alert_threshold: 0.78, swap_threshold: 0.7 }]);
    fireEvent.change(slider, { target: { value: "90" } });
    fireEvent.change(slider, { target: { value: "91" } });
    await act(() => vi.advanceTimersByTimeAsync(299));
    expect(posts("health/set_thresholds")).toHaveLength(1);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(posts("health/set_thresholds").map((c) => c.body)[1]).toEqual({ alert_threshold: 0.91, swap_threshold: 0.7 });
  });
});
