// The harnesses the Settings page knows, in display order, with the environment variable
// that holds an owner's own key and the hint of its key field.

export type HarnessCategory = "llm-provider" | "coding-tool" | "agent-framework" | "local" | "cloud-platform";

export interface HarnessEntry {
  id: string;
  name: string;
  provider: string;
  /** The key's environment variable; null for harnesses that take no key. */
  keyVariable: string | null;
  /** The key field's placeholder; "" gives "Paste API key...". */
  hint: string;
  category: HarnessCategory;
}

type Row = [id: string, name: string, provider: string, keyVariable: string | null, hint: string, category: HarnessCategory];

const ROWS: Row[] = [
  ["claude", "Claude", "Anthropic", "ANTHROPIC_API_KEY", "sk-ant-...", "llm-provider"],
  ["chatgpt", "ChatGPT", "OpenAI", "OPENAI_API_KEY", "sk-...", "llm-provider"],
  ["gemini", "Gemini", "Google", "GOOGLE_API_KEY", "AIza...", "llm-provider"],
  ["deepseek", "DeepSeek", "DeepSeek", "DEEPSEEK_API_KEY", "sk-...", "llm-provider"],
  ["llama", "Llama", "Together AI", "TOGETHER_API_KEY", "tgp_v1_...", "llm-provider"],
  ["mistral", "Mistral", "Mistral AI", "MISTRAL_API_KEY", "...", "llm-provider"],
  ["grok", "Grok", "xAI", "XAI_API_KEY", "xai-...", "llm-provider"],
  ["groq", "Groq", "Groq", "GROQ_API_KEY", "gsk_...", "llm-provider"],
  ["perplexity", "Perplexity", "Perplexity", "PERPLEXITY_API_KEY", "pplx-...", "llm-provider"],
  ["openrouter", "OpenRouter", "OpenRouter", "OPENROUTER_API_KEY", "sk-or-...", "llm-provider"],
  ["claude-code", "Claude Code", "Anthropic", "ANTHROPIC_API_KEY", "sk-ant-...", "coding-tool"],
  ["cursor", "Cursor", "Cursor", "OPENAI_API_KEY", "sk-...", "coding-tool"],
  ["windsurf", "Windsurf", "Codeium", "OPENAI_API_KEY", "sk-...", "coding-tool"],
  ["cline", "Cline", "Cline", "OPENAI_API_KEY", "sk-...", "coding-tool"],
  ["aider", "Aider", "Aider", "OPENAI_API_KEY", "sk-...", "coding-tool"],
  ["github-copilot", "GitHub Copilot", "GitHub", "GITHUB_TOKEN", "ghp_...", "coding-tool"],
  ["devin", "Devin", "Cognition", "DEVIN_API_KEY", "...", "coding-tool"],
  ["replit-agent", "Replit Agent", "Replit", "REPLIT_API_KEY", "...", "coding-tool"],
  ["langchain", "LangChain", "LangChain", "OPENAI_API_KEY", "sk-...", "agent-framework"],
  ["langgraph", "LangGraph", "LangChain", "OPENAI_API_KEY", "sk-...", "agent-framework"],
  ["crewai", "CrewAI", "CrewAI", "OPENAI_API_KEY", "sk-...", "agent-framework"],
  ["autogen", "AutoGen", "Microsoft", "OPENAI_API_KEY", "sk-...", "agent-framework"],
  ["agno", "Agno", "Agno", "OPENAI_API_KEY", "sk-...", "agent-framework"],
  ["mastra", "Mastra", "Mastra", "OPENAI_API_KEY", "sk-...", "agent-framework"],
  ["n8n", "n8n", "n8n", "N8N_API_KEY", "...", "agent-framework"],
  ["openclaw", "OpenClaw", "OpenClaw", null, "", "agent-framework"],
  ["ollama", "Ollama", "Local", null, "http://127.0.0.1:11434", "local"],
  ["lm-studio", "LM Studio", "Local", null, "http://127.0.0.1:1234", "local"],
  ["open-webui", "Open WebUI", "Local", null, "http://127.0.0.1:3000", "local"],
  ["amazon-bedrock", "Amazon Bedrock", "AWS", "AWS_ACCESS_KEY_ID", "AKIA...", "cloud-platform"],
  ["azure-openai", "Azure OpenAI", "Microsoft", "AZURE_OPENAI_API_KEY", "...", "cloud-platform"],
];

export const HARNESS_CATALOGUE: readonly HarnessEntry[] = ROWS.map(([id, name, provider, keyVariable, hint, category]) => ({
  id,
  name,
  provider,
  keyVariable,
  hint,
  category,
}));

export const HARNESS_CATEGORIES: readonly { id: HarnessCategory; label: string }[] = [
  { id: "llm-provider", label: "LLM Providers" },
  { id: "coding-tool", label: "Coding Tools" },
  { id: "agent-framework", label: "Agent Frameworks" },
  { id: "local", label: "Local" },
  { id: "cloud-platform", label: "Cloud Platforms" },
];

/** A persona's harness name to a catalogue id; any other name maps to itself in lower case. */
export const HARNESS_NAME_TO_ID: Readonly<Record<string, string>> = {
  Claude: "claude",
  ChatGPT: "chatgpt",
  Gemini: "gemini",
  DeepSeek: "deepseek",
  Llama: "llama",
  Cursor: "cursor",
  Ollama: "ollama",
  "claude-code": "claude-code",
  Mistral: "mistral",
};

export function harnessIdOf(name: string): string {
  return Object.hasOwn(HARNESS_NAME_TO_ID, name) ? HARNESS_NAME_TO_ID[name] : name.toLowerCase();
}

export function harnessById(id: string): HarnessEntry | undefined {
  return HARNESS_CATALOGUE.find((h) => h.id === id);
}

export function keyFieldHint(entry: HarnessEntry): string {
  return entry.hint || "Paste API key...";
}
