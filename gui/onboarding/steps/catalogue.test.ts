// @vitest-environment node
import { describe, expect, it } from "vitest";
import { avatarOptions, chosenAvatarSuffix, INTENTS, OPERATING_STYLES, STARTER_MODELS, TITLE_CHOICES } from "./catalogue";
import { PROVIDER_CATEGORIES, PROVIDERS, providersIn } from "./providers";

describe("catalogues", () => {
  it("hold every entry once", () => {
    expect(INTENTS).toHaveLength(13);
    expect(OPERATING_STYLES).toHaveLength(5);
    expect(TITLE_CHOICES).toHaveLength(8);
    expect(STARTER_MODELS).toHaveLength(6);
    expect(PROVIDERS).toHaveLength(29);
    expect(new Set(PROVIDERS.map((p) => p.id)).size).toBe(29);
    expect(PROVIDER_CATEGORIES.map((c) => providersIn(c.id).length)).toEqual([9, 7, 8, 3, 2]);
  });

  it("self-hosted entries are the ones without a key; only LLM providers link to a key page", () => {
    expect(PROVIDERS.filter((p) => !p.credential).map((p) => p.id)).toEqual(["openclaw", "ollama", "lm-studio", "open-webui"]);
    expect(PROVIDERS.filter((p) => p.keyUrl).every((p) => p.category === "llm-provider")).toBe(true);
    expect(PROVIDERS.filter((p) => p.keyUrl)).toHaveLength(9);
  });

  it("avatar options are built on the trimmed name and the chosen suffix is kept", () => {
    expect(avatarOptions("  ")[0].seed).toBe("CEO-amina");
    expect(avatarOptions(" Bea ")[1].seed).toBe("Bea-zuri");
    expect(chosenAvatarSuffix("Bea-kai")).toBe("kai");
    expect(chosenAvatarSuffix("someone")).toBe("amina");
  });
});
