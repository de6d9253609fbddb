// The outside services the team could be connected to, in groups, in the order shown.

export interface IntegrationItem {
  name: string;
  desc: string;
  tag?: string;
}

export interface IntegrationGroup {
  label: string;
  desc: string;
  items: readonly IntegrationItem[];
}

export const INTEGRATION_GROUPS: readonly IntegrationGroup[] = [
  {
    label: "Launch Your Work",
    desc: "Your team builds it. These services make it live. One click.",
    items: [
      {
        name: "Vercel",
        tag: "Websites & Apps",
        desc: "Your team deploys websites and web apps to a live URL. Every approved change goes out as a new version you can roll back.",
      },
      {
        name: "Railway",
        tag: "Bots & APIs",
        desc: "Bots, APIs and background services your team builds keep running around the clock, with logs your team can read.",
      },
      {
        name: "GitHub",
        tag: "Developers",
        desc: "Your team pushes code to your repositories, opens pull requests for review and keeps the history clean.",
      },
    ],
  },
  {
    label: "Publish Your Content",
    desc: "Content creators: your team writes, designs, and produces. Push it straight to where your audience lives.",
    items: [
      {
        name: "YouTube",
        tag: "Video",
        desc: "Your team uploads finished videos with titles, descriptions and chapters, ready for you to publish.",
      },
      {
        name: "Substack",
        tag: "Newsletter",
        desc: "Newsletter issues your team writes land as drafts in your publication, formatted and ready to send.",
      },
      { name: "WordPress", tag: "Blog", desc: "Your team publishes blog posts with their images, categories and SEO fields filled in." },
      { name: "Medium", tag: "Blog", desc: "Your team posts articles to your Medium profile or publication, with tags chosen for reach." },
    ],
  },
  {
    label: "Reach Your Customers",
    desc: "Talk to customers, collect leads, send emails, and book appointments. Your team handles the outreach, you stay in control.",
    items: [
      {
        name: "Gmail",
        tag: "Email",
        desc: "Your team drafts replies and follow-ups in your inbox. Nothing is sent without the approval you set.",
      },
      { name: "Mailchimp", tag: "Email Marketing", desc: "Your team builds campaigns, segments your audience and schedules sends." },
      {
        name: "ConvertKit",
        tag: "Creators",
        desc: "Your team writes sequences and broadcasts for your subscribers and tags them by interest.",
      },
      { name: "HubSpot", tag: "CRM", desc: "Your team keeps contacts, deals and notes current, and logs every customer touch." },
      { name: "Pipedrive", tag: "Sales", desc: "Your team moves deals through your pipeline and reminds you of the next step on each." },
    ],
  },
  {
    label: "Book & Schedule",
    desc: "Let your customers book time with you. Your team manages availability and sends reminders.",
    items: [
      {
        name: "Calendly",
        tag: "Scheduling",
        desc: "Your team sets up booking pages, keeps your availability current and sends reminders before each meeting.",
      },
      { name: "Cal.com", tag: "Scheduling", desc: "Open-source scheduling your team configures: event types, buffers and confirmations." },
    ],
  },
  {
    label: "Collect Information",
    desc: "Surveys, intake forms, lead capture. Your team builds the forms, responses flow back automatically.",
    items: [
      { name: "Typeform", tag: "Forms", desc: "Your team designs conversational forms and reads every response as it arrives." },
      { name: "Google Forms", tag: "Forms", desc: "Quick surveys and intake forms your team builds and summarises for you." },
      {
        name: "JotForm",
        tag: "Forms",
        desc: "Order forms, applications and sign-ups your team builds, with responses routed where they belong.",
      },
    ],
  },
  {
    label: "Manage Your Team From Anywhere",
    desc: "Check in, approve decisions, and talk to your team from platforms you already use.",
    items: [
      {
        name: "Slack",
        desc: "Your team posts updates to Slack channels: finished work, drift alerts, decisions waiting on you. Message them back with /zelk commands. One platform for everyone.",
      },
      { name: "Telegram", desc: "Approve decisions, check status and talk to your agents from a Telegram chat on your phone." },
      { name: "Discord", desc: "A bot in your server brings alerts, approvals and slash commands to your community or team." },
      { name: "WhatsApp", tag: "Messaging", desc: "Alerts, approvals and morning briefs in the messaging app you already use most." },
    ],
  },
  {
    label: "Work With Your Existing Tools",
    desc: "Your team reads and writes directly to the platforms you already use. No copy-paste.",
    items: [
      { name: "Google Workspace", desc: "Your team writes in Docs, works in Sheets and files deliverables in your Drive folders." },
      { name: "Microsoft 365", desc: "Your team drafts in Word, models in Excel and shares through OneDrive and Teams." },
      { name: "Notion", desc: "Your team keeps pages, wikis and databases in your workspace up to date." },
    ],
  },
  {
    label: "Keep Everyone On The Same Board",
    desc: "Your team and your human staff share one task board. Tasks sync both directions automatically.",
    items: [
      {
        name: "Linear",
        tag: "Sync",
        desc: "Two-way sync. ZELK assigns a task → it appears in Linear. Your team finishes → the issue closes. Your PM sees everyone's work side by side, status updates flow both ways.",
      },
      {
        name: "Jira",
        tag: "Enterprise",
        desc: "Tasks and their status sync with your Jira projects, so larger organisations see agent work in the tools they already report from.",
      },
    ],
  },
  {
    label: "Power Your Backend",
    desc: "For apps that need databases, authentication, voice, or heavy compute.",
    items: [
      { name: "Supabase", desc: "Your team sets up databases, authentication and storage for the apps it builds." },
      { name: "Twilio", desc: "Text messages, voice calls and verification codes for the services your team builds." },
      { name: "AWS / GCP / Azure", desc: "Cloud compute and storage for heavy workloads, inside the limits and accounts you grant." },
    ],
  },
  {
    label: "Store & Share Files",
    desc: "Your team saves deliverables and reads reference docs from the cloud storage you already use.",
    items: [
      {
        name: "Google Drive",
        tag: "Storage",
        desc: "Your team saves finished work to your Drive and reads the reference files you share with it.",
      },
      {
        name: "Dropbox",
        tag: "Storage",
        desc: "Deliverables land in your Dropbox folders, and your team reads the briefs and assets you keep there.",
      },
    ],
  },
  {
    label: "Design & Create",
    desc: "Visual tools your team uses to build graphics, mockups, and creative assets.",
    items: [
      { name: "Canva", tag: "Design", desc: "Your team builds social graphics, presentations and flyers from your brand kit." },
      { name: "Figma", tag: "Design", desc: "Your team reads your designs to build from them and drafts mockups for you to review." },
    ],
  },
  {
    label: "Sell Online",
    desc: "Your team builds your store and manages products. You focus on the business.",
    items: [
      { name: "Shopify", tag: "E-Commerce", desc: "Your team builds themes, adds products and keeps your store's pages current." },
      { name: "WooCommerce", tag: "E-Commerce", desc: "Products, orders and store pages on your WordPress shop, kept up by your team." },
      { name: "Etsy", tag: "Marketplace", desc: "Your team writes listings, updates stock and answers buyer questions for your shop." },
      {
        name: "Stripe",
        tag: "Payments",
        desc: "Payment links, subscriptions and invoices your team sets up; money moves only as you allow.",
      },
      { name: "PayPal", tag: "Payments", desc: "Checkout buttons and invoices for the customers who pay with PayPal." },
    ],
  },
  {
    label: "AI & Creative Tools",
    desc: "Give your team access to specialized AI for images, voice, and video.",
    items: [
      { name: "Midjourney", tag: "Images", desc: "Your team generates images and concept art for your campaigns and products." },
      { name: "ElevenLabs", tag: "Voice", desc: "Voice-overs and narration your team produces for videos, podcasts and ads." },
      { name: "Runway", tag: "Video", desc: "Your team generates and edits video clips for your content." },
    ],
  },
  {
    label: "Automate Everything Else",
    desc: "Connect to thousands of apps through automation platforms. If we don't have a direct integration, these bridges fill the gap.",
    items: [
      { name: "Zapier", tag: "Automation", desc: "Your team triggers and listens to thousands of apps through your Zaps." },
      { name: "Make", tag: "Automation", desc: "Visual scenarios your team runs to move data between the apps you use." },
    ],
  },
  {
    label: "Connect Any Tool",
    desc: "MCP tool servers let your team use any external service. ZELK handles auth and scoping, each team member only accesses what their role allows.",
    items: [
      {
        name: "Custom MCP Server",
        desc: "Provide a URL and your team is connected: file systems, databases, proprietary APIs, internal tools, anything with an MCP adapter works.",
      },
    ],
  },
];

/** The element id of a group's block: "int-" and its label, lower-cased, white space as "-". */
export function groupElementId(label: string): string {
  return `int-${label.toLowerCase().replace(/\s+/g, "-")}`;
}

/** The group a requested label or service name points at, and the service when it is one. */
export function findScrollTarget(scrollTo: string | undefined): { group: IntegrationGroup; item?: string } | undefined {
  if (!scrollTo) return undefined;
  for (const group of INTEGRATION_GROUPS) {
    if (group.label === scrollTo) return { group };
    const item = group.items.find((i) => i.name === scrollTo);
    if (item) return { group, item: item.name };
  }
  return undefined;
}
