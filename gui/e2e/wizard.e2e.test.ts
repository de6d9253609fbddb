// A new owner in the built page with a fake desktop bridge: both wizard tracks from the
// first screen to the Control Room at "/". Screenshots land in <build>/page-e2e-shots.
import { join } from "node:path";
import type { BrowserContext, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import { openPage, startBrowserRun, type BrowserRun } from "./harness.mjs";
import { firstStartScript, SESSION_PATH } from "./wizard-support/first-start-bridge";

interface Call {
  cmd: string;
  args: Record<string, unknown>;
}

interface OnboardConfig {
  frameworks: string[];
  credentials?: Record<string, string>;
  accepted: { name: string; isCoS?: boolean }[];
  installId: string;
  [key: string]: unknown;
}

let run: BrowserRun;
let context: BrowserContext;
let page: Page;
let errors: string[];

beforeAll(async () => {
  run = await startBrowserRun();
});

afterAll(async () => {
  await run?.close();
});

beforeEach(async () => {
  ({ context, page, errors } = await openPage(run, {
    routes: { ...sample, "session/switch": { success: true } },
    scripts: [firstStartScript()],
  }));
  await page.goto(`${run.server.url}/`);
  await page.getByRole("heading", { level: 1, name: "What’s your idea?" }).waitFor();
  expect(new URL(page.url()).pathname).toBe("/onboarding");
});

afterEach(async () => {
  await context?.close();
});

const button = (name: string | RegExp) => page.getByRole("main").getByRole("button", { name, exact: typeof name === "string" });

const continueStep = () => button("Continue").click();

async function launchFromTeam(shot: string) {
  await page.getByText("Ready to start").waitFor();
  await page.screenshot({ path: join(run.shots, `${shot}-team.png`) });
  await button("Start work").click();
  await page.getByText("Your project is starting.").waitFor();
  await page.getByTestId("control-room-dashboard").waitFor();
  expect(new URL(page.url()).pathname).toBe("/");
  await page.screenshot({ path: join(run.shots, `${shot}-dashboard.png`) });
}

async function calls(): Promise<Call[]> {
  return page.evaluate(() => (window as unknown as { __ZELK_MOCK__: { calls: Call[] } }).__ZELK_MOCK__.calls);
}

async function stored(): Promise<Record<string, string | null>> {
  return page.evaluate(() =>
    Object.fromEntries(
      ["zelk:onboarded", "zelk:owner-avatar", "zelk:wizard:draft:v1", "zelk_install_id"].map((k) => [k, localStorage.getItem(k)]),
    ),
  );
}

/** The launch's calls in order, and the onboard configuration; checks the stored keys. */
async function launched(): Promise<{ config: OnboardConfig; keys: Record<string, string | null> }> {
  const all = await calls();
  const names = all
    .map((c) => (c.cmd === "api_call" ? String(c.args.route) : c.cmd))
    .filter((n) => ["wizard/plan", "onboard", "session/switch", "check_status"].includes(n));
  // The first status check sent the owner here; the launch's own follows session/switch.
  expect(names.slice(1, 5)).toEqual(["wizard/plan", "onboard", "session/switch", "check_status"]);
  const sw = all.find((c) => c.cmd === "api_call" && c.args.route === "session/switch")!;
  expect(sw.args.body).toEqual({ session_path: SESSION_PATH });
  const keys = await stored();
  expect(keys["zelk:onboarded"]).toBe("1");
  expect(keys["zelk:wizard:draft:v1"]).toBeNull();
  const config = all.find((c) => c.cmd === "onboard")!.args.config as OnboardConfig;
  expect(config.installId).toBe(keys["zelk_install_id"]);
  expect(config.accepted[0].isCoS).toBe(true);
  expect(errors).toEqual([]);
  return { config, keys };
}

describe("onboarding wizard in the browser", () => {
  it("standard track: goal, details, name, role, style, keys, team, launch", async () => {
    await page.getByRole("tab", { name: "Toon" }).click();
    await button("Choose toon avatar Zuri").click();
    // The screen's entrance comes to rest (endless animations, and paused ones, are left as they are).
    await page.waitForFunction(() =>
      document.getAnimations().every((a) => {
        const end = a.effect?.getComputedTiming().endTime;
        return a.playState !== "running" || end === undefined || !Number.isFinite(Number(end));
      }),
    );
    await page.screenshot({ path: join(run.shots, "wizard-welcome.png") });
    await button("Start building ->").click();
    await button(/Build an app, site, or game/).click();
    await continueStep();
    await page
      .getByLabel("Project description")
      .fill("A browser game where kids build robots, unlock parts and share their creations with friends.");
    await continueStep();
    await page.getByPlaceholder("Candle Co., Side Project Alpha, My First App").fill("Robot Garage");
    await continueStep();
    await page.getByPlaceholder("First name").fill("Bea");
    await button("Founder").click();
    await continueStep();
    await page.getByRole("radio", { name: /Keep me in the loop/ }).click();
    await continueStep();
    await button(/Advanced: keys or tools/).click();
    await button("Cursor").click();
    await page.getByLabel("Cursor key").fill("sk-cursor-1");
    await button("ChatGPT / OpenAI").click();
    await page.getByLabel("ChatGPT / OpenAI key").fill("  sk-openai-2  ");
    await button(/^Ollama/).click();
    await page.getByText("3 tools connected with your keys").waitFor();
    await page.screenshot({ path: join(run.shots, "wizard-connections.png") });
    await continueStep();
    await launchFromTeam("wizard-standard");

    const { config, keys } = await launched();
    expect(JSON.parse(keys["zelk:owner-avatar"]!)).toEqual({ seed: "Bea-zuri", style: "toon-head" });
    expect(config.frameworks).toEqual(["cursor", "openai", "ollama"]);
    expect(config.credentials).toEqual({ OPENAI_API_KEY: "sk-openai-2" });
    expect(config).toMatchObject({
      sessionName: "Robot Garage",
      projectType: "software",
      ownerName: "Bea",
      ownerTitle: "Founder",
      role: "Founder",
      calibration: { intent: "software", operatingStyle: "hands-on", setupPlanner: { source: "local_rules" } },
      approval: { swap_mode: "automatic", health_threshold: 70 },
    });
  });

  it("developer track: fast lane to launch", async () => {
    await button(/^Developer\? Bring your own harness/).click();
    await page.getByText("Connect the stack. Stop being the runtime.").waitFor();
    await page.getByPlaceholder("zelk-control-room").fill("auth-fix");
    await page.getByLabel("Your name").fill("Dev");
    await page.getByPlaceholder(/Paste the repo goal/).fill("Fix the broken OAuth flow in our Next.js app and add tests.");
    await button("Claude Code").click();
    await page.getByLabel("Claude Code key").fill("sk-ant-3");
    await button(/^LM Studio/).click();
    await page.screenshot({ path: join(run.shots, "wizard-developer-lane.png") });
    await continueStep();
    await launchFromTeam("wizard-developer");

    const { config, keys } = await launched();
    expect(JSON.parse(keys["zelk:owner-avatar"]!)).toEqual({ seed: "Dev-amina", style: "pixel-art" });
    expect(config.frameworks).toEqual(["claude-code", "lm-studio"]);
    expect(config.credentials).toEqual({ ANTHROPIC_API_KEY: "sk-ant-3" });
    expect(config).toMatchObject({
      projectType: "developer",
      sessionName: "auth-fix",
      calibration: { operatingStyle: "peer", setupPlanner: { source: "local_rules" } },
    });
    expect((await calls()).some((c) => c.cmd === "api_call" && c.args.route === "wizard/preview")).toBe(false);
  });
});
